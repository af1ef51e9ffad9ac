/*
 * Runs two independent routines, one moving the object and one turning a transform, each
 * alternating a wait with a timed leg on physics steps. Start records the resting pose before
 * launching the enabled ones, because their legs are measured from it. Control is by flags that
 * the routines read between legs, so a stop lets the current leg finish. The shifted flags
 * remember at which end the next leg begins.
 */
#include "motion/Effects/MoverCycle.h"

#include "engine/object/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace QxTools {

GM_REGISTER(MoverCycle, "QxTools.MoverCycle") {
  t.Field("_useMove", &MoverCycle::_useMove);
  t.Field("_startDelay", &MoverCycle::_startDelay);
  t.Field("_waitTime", &MoverCycle::_waitTime);
  t.Field("_moveDuration", &MoverCycle::_moveDuration);
  t.Field("_altMoveDuration", &MoverCycle::_altMoveDuration);
  t.Field("_shift", &MoverCycle::_shift);
  t.Field("_moveCurve", &MoverCycle::_moveCurve);
  t.Field("_useRotation", &MoverCycle::_useRotation);
  t.Field("_backAndForth", &MoverCycle::_backAndForth);
  t.Field("_rotationTransform", &MoverCycle::_rotationTransform);
  t.Field("_rotateStartDelay", &MoverCycle::_rotateStartDelay);
  t.Field("_rotateWaitTime", &MoverCycle::_rotateWaitTime);
  t.Field("_rotateDuration", &MoverCycle::_rotateDuration);
  t.Field("_altRotateDuration", &MoverCycle::_altRotateDuration);
  t.Field("_targetAngle", &MoverCycle::_targetAngle);
  t.Field("_axis", &MoverCycle::_axis);
  t.Field("_rotationCurve", &MoverCycle::_rotationCurve);
  t.Method("Move", &MoverCycle::Move);
  t.Method("Rotate", &MoverCycle::Rotate);
  t.Method("StopMove", &MoverCycle::StopMove);
  t.Method("StopAll", &MoverCycle::StopAll);
  t.Method("SetAltDuration", &MoverCycle::SetAltDuration);
  t.Method("SetOriginalDuration", &MoverCycle::SetOriginalDuration);
}

void MoverCycle::Start() {
  _originalPosition = transform()->localPosition();
  if (engine::Transform* r = _rotationTransform.get()) {
    _originalEuler = r->localEulerAngles();
    // The turn blends these Euler values directly, so a large angle is swept in full rather than
    // reduced to the shortest way round.
    _targetEuler = _originalEuler + Rotator::AxisVector(_axis) * _targetAngle;
  }
  if (_useMove) Move();
  if (_useRotation) Rotate();
}

void MoverCycle::Move() {
  if (_isMoving) return;
  // Raised before the routine starts, since the routine ends at its first check if the flag is
  // down.
  _isMoving = true;
  StartRoutine(Moving());
}

void MoverCycle::Rotate() {
  if (_isRotating) return;
  _isRotating = true;
  StartRoutine(Rotating());
}

engine::Routine MoverCycle::Moving() {
  co_await engine::WaitForSeconds(_startDelay);
  // Set only after the start delay, so isWaiting() reports false during that delay.
  _isWaiting = true;
  if (!_isMoving) co_return;
  co_await engine::WaitForSeconds(_waitTime);
  for (;;) {
    _isWaiting = false;
    if (!_isMoving) co_return;
    const float start = engine::Time::time();
    // From x = 0 with a shift of 5, the first leg runs 0 to 5 and the next 5 to 0. Computing this
    // for each leg lets a changed _shift apply from the next one.
    const engine::Vector3 out = _originalPosition + _shift;
    const engine::Vector3 from = _shifted ? out : _originalPosition;
    const engine::Vector3 to = _shifted ? _originalPosition : out;
    for (;;) {
      // Read at each step, so switching durations takes effect mid-leg: 0.5 s into a 1 s leg is
      // progress 0.5, and a switch to 2 s makes it 0.25.
      const float duration = _isAltDuration ? _altMoveDuration : _moveDuration;
      const float now = engine::Time::time();
      if (!(now < start + duration)) break;
      const float f = _moveCurve.Evaluate((now - start) / duration);
      // Unclamped, so a curve that leaves 0 to 1 carries the object past either end.
      transform()->SetLocalPosition(engine::Vec::LerpUnclamped(from, to, f));
      co_await engine::WaitForFixedUpdate{};
    }
    // The last step inside the loop falls short of the end, so the exact position is set here;
    // with a duration of 0 this is the leg's only write.
    transform()->SetLocalPosition(to);
    _isWaiting = true;
    _shifted = !_shifted;
    // Checked before the wait and again after it, so a stop made during the wait also prevents the
    // next leg.
    if (!_isMoving) co_return;
    co_await engine::WaitForSeconds(_waitTime);
  }
}

engine::Routine MoverCycle::Rotating() {
  co_await engine::WaitForSeconds(_rotateStartDelay);
  _isWaitingRotation = true;
  if (!_isRotating) co_return;
  co_await engine::WaitForSeconds(_rotateWaitTime);
  for (;;) {
    _isWaitingRotation = false;
    if (!_isRotating) co_return;
    // Without a transform to turn there is nothing to do.
    if (!_rotationTransform) co_return;
    const float start = engine::Time::time();
    const engine::Vector3 from = _rotateShifted ? _targetEuler : _originalEuler;
    const engine::Vector3 to = _rotateShifted ? _originalEuler : _targetEuler;
    for (;;) {
      engine::Transform* r = _rotationTransform.get();
      // The transform may vanish during a yield, so it is fetched again at each step.
      if (!r) co_return;
      const float duration = _isAltDuration ? _altRotateDuration : _rotateDuration;
      const float now = engine::Time::time();
      if (!(now < start + duration)) break;
      // Clamped, unlike the move: a curve that overshoots does not turn past either angle.
      const float f = engine::Mathf::Clamp01(_rotationCurve.Evaluate((now - start) / duration));
      r->SetLocalEulerAngles(engine::Vec::LerpUnclamped(from, to, f));
      co_await engine::WaitForFixedUpdate{};
    }
    if (engine::Transform* r = _rotationTransform.get()) r->SetLocalEulerAngles(to);
    _isWaitingRotation = true;
    // Without back and forth, each turn starts again from the original angle, so a full-circle
    // target reads as a steady spin.
    if (_backAndForth) _rotateShifted = !_rotateShifted;
    if (!_isRotating) co_return;
    co_await engine::WaitForSeconds(_rotateWaitTime);
  }
}

}  // namespace QxTools
