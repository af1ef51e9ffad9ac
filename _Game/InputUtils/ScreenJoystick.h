#pragma once
#include "_Game/InputUtils/ScreenWidget.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"

namespace InputUtils {

// A joystick whose origin is a fixed point of the screen: each axis is the touch's offset
// over half the screen width, through the response curve.
class ScreenJoystick : public ScreenWidget<ScreenJoystick> {
  GM_OBJECT(ScreenJoystick, ScreenWidget<ScreenJoystick>)
 public:
  engine::Vector2 _originPercent{0.f};  // screen fractions
  bool _useGravity = true;
  float _gravityTime = 0.25f;
  engine::AnimationCurve _responseCurve;

  engine::Event<> OnJoystickDown, OnJoystickUp, SingleActionOnDown, SingleActionOnUp, OnTapped, SingleActionOnTapped;
  engine::Event<engine::Vector2> OnInputChanged;

  engine::Vector2 Input() const { return Input_; }
  engine::Vector2 Origin() const;
  engine::Vector2 ValueOf(engine::Vector2 position) const;

  void OnEnable() override;
  void OnDown(const FingerTouch& finger) override;
  void OnHeld(const FingerTouch& finger) override;
  void OnUp(const FingerTouch& finger) override;
  void OnTap(const FingerTouch& finger) override;

 private:
  engine::Vector2 Input_{0.f};
  engine::RoutineHandle easing_;
};

}  // namespace InputUtils
