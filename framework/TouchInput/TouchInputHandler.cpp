/*
 * Owns the single touch manager and decides when it runs. The live handler advances the manager
 * each frame while input is active, and the level flow switches input through an adapter provided
 * to the Seam. The manager is created lazily and is independent of any one handler, so listeners
 * may subscribe before a handler exists.
 */
#include "framework/TouchInput/TouchInputHandler.h"

#include <memory>

#include "core/TeardownInstance.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Seam.h"
#include "framework/TouchInput/TouchManager.h"

namespace CorvalleTools::TouchInput {

GM_REGISTER(TouchInputHandler, "CorvalleTools.TouchInput.TouchInputHandler") {
  t.Field("Settings", &TouchInputHandler::Settings);
  t.Field("autoEnabledOnStart", &TouchInputHandler::autoEnabledOnStart);
}

namespace {
using Instance = CorvalleTools::Core::TeardownInstance<TouchInputHandler>;

std::unique_ptr<TouchManager>& Manager() {
  static std::unique_ptr<TouchManager> manager;
  return manager;
}

// The level flow turns input on through the live handler.
class LevelFlowTouchInput final : public CorvalleFramework::LevelFlow::TouchInput {
 public:
  void SetActive(bool active) override {
    if (TouchInputHandler* h = TouchInputHandler::INSTANCE()) h->SetActive(active);
  }
};
LevelFlowTouchInput levelFlowTouchInput;
// The finder runs at each lookup, so the level flow gets the adapter only while a handler is live.
[[maybe_unused]] const auto provided = CorvalleFramework::Seam::Provide<CorvalleFramework::LevelFlow::TouchInput>(
    CorvalleFramework::LevelFlow::Names::TouchInputHandler, [] {
      return TouchInputHandler::INSTANCE() ? static_cast<CorvalleFramework::LevelFlow::TouchInput*>(&levelFlowTouchInput)
                                           : nullptr;
    });
}  // namespace

TouchInputHandler* TouchInputHandler::INSTANCE() { return Instance::Get(); }

TouchManager* TouchInputHandler::ExistingManager() { return Manager().get(); }

// Settings are read only at creation: a handler that wakes later does not change the manager
// already made.
TouchManager* TouchInputHandler::TOUCH_MANAGER() {
  auto& m = Manager();
  if (!m) {
    TouchInputHandler* handler = INSTANCE();
    if (!handler)
      engine::Debug::LogWarning("[TouchInput] No TouchInputHandler yet: the touch manager uses default settings");
    m = std::make_unique<TouchManager>(handler ? handler->Settings.get() : nullptr);
    // Dropped at teardown, so that the next request builds a fresh manager.
    engine::Engine::AtTeardown([] { Manager().reset(); });
  }
  return m.get();
}

// Without autoEnabledOnStart, input stays off until it is switched on by a call.
void TouchInputHandler::Awake() {
  TouchInputHandler* older = INSTANCE();
  if (older && older != this) engine::Object::Destroy(older->gameObject());
  Instance::Set(this);
  if (autoEnabledOnStart) Initialise();
}

void TouchInputHandler::Update() {
  if (!IsInputActive_) return;
  // Before something has asked for the manager there is nothing to advance, and this does not
  // create it.
  if (TouchManager* m = ExistingManager()) m->UpdateTouch();
}

void TouchInputHandler::StopDelay() {
  if (delayed_) StopRoutine(delayed_);
  delayed_ = {};
}

// Cancels a pending delayed switch, so that the latest request wins.
void TouchInputHandler::SetActive(bool value) {
  StopDelay();
  IsInputActive_ = value;
}

// Input keeps its present state until the delay has passed; a second call restarts the wait with
// its own value.
void TouchInputHandler::SetActiveWithDelay(bool value, float delay) {
  StopDelay();
  delayed_ = StartRoutine(DelayInputActivation(value, delay));
}

engine::Routine TouchInputHandler::DelayInputActivation(bool value, float delay) {
  co_await engine::WaitForSeconds(delay);
  // Forget the handle before SetActive, whose StopDelay would otherwise stop this very routine
  // while it is running.
  delayed_ = {};
  SetActive(value);
}

void TouchInputHandler::Initialise() {
  StopDelay();
  IsInputActive_ = true;
}

// Does nothing unless USE_CURSOR_MODE was turned on.
void TouchInputHandler::SetCursorMode(CursorMode mode) {
  if (!USE_CURSOR_MODE) return;
  engine::Input::SetCursorLockState(mode == CursorMode::NAV3D ? engine::CursorLockMode::Locked
                                                                 : engine::CursorLockMode::None);
}

}  // namespace CorvalleTools::TouchInput
