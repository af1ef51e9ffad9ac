/*
 * Turns the transform from a routine that runs once per physics step. Play replaces the routine
 * held in the handle, and Stop or disabling the component ends it, so one spin runs at a time.
 */
#include "motion/Effects/Rotator.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace QxTools {

GM_REGISTER(Rotator, "QxTools.Rotator") {
  t.Field("_speed", &Rotator::_speed);
  t.Field("_invertDirection", &Rotator::_invertDirection);
  t.Field("_aroundAxis", &Rotator::_aroundAxis);
  t.Field("_playOnEnable", &Rotator::_playOnEnable);
  t.Method("Play", &Rotator::Play);
  t.Method("Stop", &Rotator::Stop);
  t.Method("SetSpeed", &Rotator::SetSpeed);
}

engine::Vector3 Rotator::AxisVector(Axis axis) {
  switch (axis) {
    case Axis::X: return {1.f, 0.f, 0.f};
    case Axis::Y: return {0.f, 1.f, 0.f};
    default: return {0.f, 0.f, 1.f};
  }
}

void Rotator::OnEnable() {
  if (_playOnEnable) Play();
}

void Rotator::Play() {
  // Without this, a second Play would leave two routines turning the object at double speed.
  StopRoutine(_rotater);
  _rotater = StartRoutine(Spinning());
}

void Rotator::Stop() { StopRoutine(_rotater); }

engine::Routine Rotator::Spinning() {
  for (;;) {
    // A speed of 1 with a 0.02 s step gives 7.2 degrees, or -7.2 when inverted. Fields are read on
    // each pass, so changes affect a running spin.
    const float degrees = _speed * 360.f * engine::Time::fixedDeltaTime() * (_invertDirection ? -1.f : 1.f);
    transform()->Rotate(LocalAxis(), degrees, engine::Space::Self);
    co_await engine::WaitForFixedUpdate{};
  }
}

}  // namespace QxTools
