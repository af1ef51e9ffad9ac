/*
 * Chains random legs: each draws a speed and a target, then waits for TransformTool to carry the
 * object there. Move restarts the chain, and Stop ends it and clears the flag.
 */
#include "motion/Effects/NoiseMover.h"

#include "engine/object/GameObject.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "motion/QxTools/CurveTool.h"
#include "motion/QxTools/TransformTool.h"

namespace QxTools {

GM_REGISTER(NoiseMover, "QxTools.NoiseMover") {
  t.Field("_speedBounds", &NoiseMover::_speedBounds);
  t.Field("_distanceBounds", &NoiseMover::_distanceBounds);
  t.Method("Move", &NoiseMover::Move);
  t.Method("Stop", &NoiseMover::Stop);
}

// Targets are measured from this fixed point rather than from the current position, so the
// wandering does not drift away.
void NoiseMover::Awake() { _origin = transform()->localPosition(); }

void NoiseMover::Move() {
  StopRoutine(_mover);
  _mover = StartRoutine(Wandering());
}

void NoiseMover::Stop() {
  StopRoutine(_mover);
  isMoving_ = false;
}

engine::Routine NoiseMover::Wandering() {
  isMoving_ = true;
  const engine::AnimationCurve curve = CurveTool::GetAnimationCurve(CurveTool::ECurve::Ease);
  while (isMoving_) {
    const float speed = engine::Random::Range(_speedBounds.x, _speedBounds.y);
    const float distance = engine::Random::Range(_distanceBounds.x, _distanceBounds.y);
    // The direction has length 1, so distance bounds of 1 and 3 keep targets between 1 and 3 units
    // from the origin.
    const engine::Vector3 target = _origin + engine::Random::onUnitSphere() * distance;
    // Both clocks are noted because a change in either one shows that the leg took time.
    const int frame = engine::Time::frameCount();
    const float fixedTime = engine::Time::fixedTime();
    co_await TransformTool::MoveToAtSpeed(transform(), target, engine::Space::Self, speed, curve, false);
    // A leg that took no time must not make the next one start in the same step.
    if (frame == engine::Time::frameCount() && fixedTime == engine::Time::fixedTime()) co_await engine::NextFrame{};
  }
}

}  // namespace QxTools
