#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "framework/TouchInput/TouchManagerSettings.h"

namespace CorvalleTools::TouchInput {

class TouchManager;

// The scene's switch for touch input: while it is active, it advances the touch manager
// once a frame. A newer handler replaces an older one (and its whole object).
class TouchInputHandler : public engine::Behaviour {
  GM_OBJECT(TouchInputHandler, engine::Behaviour)
 public:
  enum class CursorMode { NAV3D = 0, MENU = 1 };

  engine::Ref<TouchManagerSettings> Settings;
  bool autoEnabledOnStart = false;

  static TouchInputHandler* INSTANCE();
  // Made on first use from the settings of the live handler, then kept for the run.
  static TouchManager* TOUCH_MANAGER();
  // The manager when it was made already; never makes it.
  static TouchManager* ExistingManager();
  static inline bool USE_CURSOR_MODE = false;

  bool IsInputActive() const { return IsInputActive_; }
  void SetActive(bool value);
  void SetActiveWithDelay(bool value, float delay);
  virtual void Initialise();
  virtual void ResetControls() {}
  static void SetCursorMode(CursorMode mode);
  bool PlayerControllerReady() const { return true; }

  void Awake() override;
  void Update() override;

 private:
  engine::Routine DelayInputActivation(bool value, float delay);
  void StopDelay();

  bool IsInputActive_ = false;
  engine::RoutineHandle delayed_;
};

}  // namespace CorvalleTools::TouchInput
