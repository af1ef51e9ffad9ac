#pragma once
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "framework/TouchInput/BaseTouchInput.h"

namespace InputUtils {

class JoystickDisplay;

// The floating joystick: where a finger goes down becomes the origin, and the drag from there
// gives a 2D input whose length follows the response curve over `_size` pixels. On release the
// input eases back to zero. A cancelled touch, or the app losing focus or pausing, releases it.
class Joystick : public CorvalleTools::TouchInput::BaseTouchInput {
  GM_OBJECT(Joystick, CorvalleTools::TouchInput::BaseTouchInput)
 public:
  using FingerTouch = CorvalleTools::TouchInput::FingerTouch;
  using SwipeInfo = CorvalleTools::TouchInput::SwipeInfo;

  float _size = 200.f;  // pixels
  bool _ignoreOnUi = false;
  bool _useGravity = true;
  float _gravityTime = 0.25f;  // scaled seconds
  engine::AnimationCurve _responseCurve;

  static Joystick* Instance();
  static bool Exists() { return Instance() != nullptr; }

  engine::Vector2 Input() const { return Input_; }
  bool IsOn() const { return IsOn_; }
  engine::Vector2 Origin() const { return Origin_; }
  bool IgnoreOnUi() const { return _ignoreOnUi; }
  void SetIgnoreOnUi(bool ignore) { _ignoreOnUi = ignore; }
  JoystickDisplay* Display();

  engine::Event<> JoystickDown, JoystickUp;
  engine::Event<engine::Vector2> InputChanged;
  // Raised at the next down or up, then emptied (with whatever was added meanwhile).
  engine::Event<> SingleActionOnDown, SingleActionOnUp;

  // Releases the joystick while the finger stays down; the rest of that touch is ignored.
  void ForceUp();

  void Awake() override;
  void OnEnable() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

  void OnDown(const FingerTouch& finger) override;
  void OnHeld(const FingerTouch& finger) override;
  void OnUp(const FingerTouch& finger) override;
  void OnTap(const FingerTouch&) override {}
  void OnSwipe(const SwipeInfo&) override {}
  void OnCancel(const FingerTouch& finger) override;

 private:
  void Release();
  engine::Routine Graviting();

  engine::Vector2 Input_{0.f};
  bool IsOn_ = false;
  engine::Vector2 Origin_{0.f};
  bool _wasForcedUp = false;
  engine::RoutineHandle gravity_;
  engine::Ref<JoystickDisplay> display_;
};

}  // namespace InputUtils
