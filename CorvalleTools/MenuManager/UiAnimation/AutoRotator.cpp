/*
 * Turns a transform a little at each step of a coroutine until a shared flag is cleared. Play
 * first stops the routine held in the handle, so calling it again restarts the spin instead of
 * adding a second one.
 */
#include "CorvalleTools/MenuManager/UiAnimation/AutoRotator.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

GM_REGISTER(AutoRotator, "CorvalleTools.Menus.UiAnimation.AutoRotator") {
  t.Field("_mode", &AutoRotator::_mode);
  t.Field("_axis", &AutoRotator::_axis);
  t.Field("_angularSpeed", &AutoRotator::_angularSpeed);
  t.Field("_invert", &AutoRotator::_invert);
}

void AutoRotator::Play() {
  StopRoutine(rotator_);
  if (_mode == Modes::FixedTime || _mode == Modes::Time || _mode == Modes::UnscaledTime)
    rotator_ = StartRoutine(Rotating(_mode));
}

void AutoRotator::Stop() {
  StopRoutine(rotator_);
  IsRotating = false;
}

engine::Routine AutoRotator::Rotating(Modes mode) {
  IsRotating = true;
  while (IsRotating) {
    // The step length is read again after each wait, so the speed holds in degrees per second: 60
    // with a 0.02 s step turns 1.2 degrees.
    const float step = mode == Modes::FixedTime ? engine::Time::fixedDeltaTime()
                       : mode == Modes::Time    ? engine::Time::deltaTime()
                                                : engine::Time::unscaledDeltaTime();
    transform()->Rotate(_axis, (_invert ? -_angularSpeed : _angularSpeed) * step, engine::Space::Self);
    if (mode == Modes::FixedTime) co_await engine::WaitForFixedUpdate();
    else co_await engine::NextFrame();
  }
}

}  // namespace CorvalleTools::Menus
