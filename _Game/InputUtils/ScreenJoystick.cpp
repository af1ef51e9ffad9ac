/*
 * Measures a touch against a fixed screen point and reports a curved value per axis. Down and held
 * recompute the value through ValueOf, and an up can hand Input_ to the shared easing routine,
 * which then writes to it frame by frame. Down stops that routine so that a single writer remains.
 */
#include "_Game/InputUtils/ScreenJoystick.h"

#include <cmath>

#include "_Game/InputUtils/ScreenControl.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/reflect/SerialMath.h"
#include "engine/runtime/Time.h"
#include "engine/services/Screen.h"

namespace InputUtils {

GM_REGISTER(ScreenJoystick, "InputUtils.ScreenJoystick") {
  t.Field("_originPercent", &ScreenJoystick::_originPercent);
  t.Field("_useGravity", &ScreenJoystick::_useGravity);
  t.Field("_gravityTime", &ScreenJoystick::_gravityTime);
  t.Field("_responseCurve", &ScreenJoystick::_responseCurve);
}
engine::Vector2 ScreenJoystick::Origin() const {
  return _originPercent * engine::Vector2(ScreenControl::ScreenWidth(), ScreenControl::ScreenHeight());
}

engine::Vector2 ScreenJoystick::ValueOf(engine::Vector2 p) const {
  // Both axes are measured against half the screen width.
  const float half = ScreenControl::ScreenWidth() * 0.5f;
  const engine::Vector2 d = p - Origin();
  engine::Vector2 out(0.f);
  for (int i = 0; i < 2; ++i) {
    const float a = half > 0.f ? engine::Mathf::Clamp(d[i] / half, -1.f, 1.f) : 0.f;
    // The curve sees only the magnitude, and the sign is put back afterwards, so it needs defining
    // just for 0..1. On a screen 1000 wide, an offset of -250 evaluates the curve at 0.5 and
    // negates the result.
    out[i] = std::copysign(_responseCurve.Evaluate(std::fabs(a)), a);
  }
  return out;
}

void ScreenJoystick::OnEnable() {
  ScreenWidget::OnEnable();
  Input_ = engine::Vector2(0.f);
  IsOn_ = false;
}

void ScreenJoystick::OnDown(const FingerTouch& finger) {
  if (easing_) StopRoutine(easing_);
  IsOn_ = true;
  Input_ = ValueOf(finger.current);
  OnJoystickDown.Raise();
  OnInputChanged.Raise(Input_);
  SingleActionOnDown.Raise();
  SingleActionOnDown.Clear();
}

void ScreenJoystick::OnHeld(const FingerTouch& finger) {
  Input_ = ValueOf(finger.current);
  OnInputChanged.Raise(Input_);
}

void ScreenJoystick::OnTap(const FingerTouch&) {
  OnTapped.Raise();
  SingleActionOnTapped.Raise();
  SingleActionOnTapped.Clear();
}

void ScreenJoystick::OnUp(const FingerTouch&) {
  IsOn_ = false;
  if (_useGravity) {
    if (easing_) StopRoutine(easing_);
    // Input_ and OnInputChanged go in by reference, so the routine changes this widget's own state
    // after OnUp has returned.
    easing_ = StartRoutine(EaseToZero(Input_, _gravityTime, OnInputChanged));
  }
  OnJoystickUp.Raise();
  SingleActionOnUp.Raise();
  SingleActionOnUp.Clear();
}


}  // namespace InputUtils
