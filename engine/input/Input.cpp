/*
 * Gives game code static access to the input held by the current engine's InputModule. Nothing is
 * stored here: each call looks the module up again, so answers follow whichever engine is current.
 * Touches, buttons and keys are read from the sampled frame, while the cursor settings and the UI
 * hook live on the module itself.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"

namespace engine {

namespace {
const InputState& State() { return InputModule::Get().state(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& all = State().touches();
  if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
  return all[index];
}

// This refers to the live list, which changes when the next frame is sampled; copy it to keep it
// longer.
const std::vector<Touch>& Input::touches() { return State().touches(); }

bool Input::GetMouseButton(int button) { return State().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().mouseButtonUp(button); }
Vector3 Input::mousePosition() { return Vector3(State().mousePosition(), 0.f); }

bool Input::GetKey(KeyCode key) { return State().key(key); }
bool Input::GetKeyDown(KeyCode key) { return State().keyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().keyUp(key); }
bool Input::anyKey() { return State().anyKey(); }
const std::string& Input::inputString() { return State().inputString(); }
bool Input::anyKeyDown() { return State().anyKeyDown(); }

CursorLockMode Input::cursorLockState() { return InputModule::Get().cursorLockState; }
void Input::SetCursorLockState(CursorLockMode mode) { InputModule::Get().cursorLockState = mode; }
bool Input::cursorVisible() { return InputModule::Get().cursorVisible; }
void Input::SetCursorVisible(bool visible) { InputModule::Get().cursorVisible = visible; }

void Input::SetPointerOverUiHook(std::function<bool(int)> hook) { InputModule::Get().pointerOverUi = std::move(hook); }

bool Input::IsPointerOverUi(int pointerId) {
  const auto& hook = InputModule::Get().pointerOverUi;
  // Calling an empty std::function would throw, so with no hook set the answer is false.
  return hook ? hook(pointerId) : false;
}

}  // namespace engine
