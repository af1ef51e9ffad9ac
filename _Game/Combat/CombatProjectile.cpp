/*
 * Flies a projectile as a coroutine, one position per fixed step, and runs the arrival callback at
 * the end. Both Launch overloads feed Flying: one follows a moving target, the other heads for a
 * fixed point and carries a ready list of targets. Flying draws its random variations once, before
 * the first step, then lays height and drift offsets over the progress from start to destination.
 */
#include "_Game/Combat/CombatProjectile.h"

#include "_Game/Tools/GamePool.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "motion/QxTools/CurveTool.h"

namespace Gravelmarch {

GM_REGISTER(CombatProjectile, "Gravelmarch.CombatProjectile") {
  t.Field("Duration", &CombatProjectile::Duration);
  t.Field("_randomizeDuration", &CombatProjectile::_randomizeDuration);
  t.Field("_moveCurve", &CombatProjectile::_moveCurve);
  t.Field("_maxHeight", &CombatProjectile::_maxHeight);
  t.Field("_randomizeMaxHeight", &CombatProjectile::_randomizeMaxHeight);
  t.Field("_heightCurve", &CombatProjectile::_heightCurve);
  t.Field("_maxLateral", &CombatProjectile::_maxLateral);
  t.Field("_randomizeMaxLateral", &CombatProjectile::_randomizeMaxLateral);
  t.Field("_lateralCurve", &CombatProjectile::_lateralCurve);
  t.Field("_fxOnEnd", &CombatProjectile::_fxOnEnd);
  t.Field("_randomlyInvert", &CombatProjectile::_randomlyInvert);
}

CombatProjectile::CombatProjectile()
    : _moveCurve(QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::EaseOut)),
      _heightCurve(QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::Hill)),
      _lateralCurve(QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::Constant)) {}

float CombatProjectile::RandomFactor(float fraction) { return engine::Random::Range(1.f - fraction, 1.f + fraction); }

void CombatProjectile::Launch(Targetable* to, DelayedAction onEnd) {
  StartRoutine(Flying(engine::Ref<Targetable>(to), engine::Vector3(0.f), {}, std::move(onEnd)));
}

void CombatProjectile::Launch(engine::Vector3 to, TargetList targets, DelayedAction onEnd) {
  StartRoutine(Flying({}, to, std::move(targets), std::move(onEnd)));
}

engine::Routine CombatProjectile::Flying(engine::Ref<Targetable> to, engine::Vector3 point, TargetList targets,
                                         DelayedAction onEnd) {
  // Fixed at launch: a target that disappears mid-flight leaves the projectile heading for its
  // last known position.
  const bool follows = to.IsSet();
  if (follows) targets = TargetList{to};
  engine::Transform* self = transform();
  engine::Vector3 destination = follows && to ? to->transform()->position() : point;
  const engine::Vector3 start = self->position();
  if (destination != start) self->SetRotation(engine::Quat::LookRotation(destination - start));
  // Taken once, after turning towards the destination; the loop keeps turning the object, and a
  // side axis read there would swing the drift about.
  const engine::Vector3 side = self->right();
  const float height = _randomizeMaxHeight > 0.f ? _maxHeight * RandomFactor(_randomizeMaxHeight) : _maxHeight;
  const float lateral = _randomizeMaxLateral > 0.f ? _maxLateral * RandomFactor(_randomizeMaxLateral) : _maxLateral;
  const bool invertHeight = _randomlyInvert && engine::Random::Range(0, 2) == 0;
  const bool invertLateral = _randomlyInvert && engine::Random::Range(0, 2) == 0;
  _flightTime = _randomizeDuration > 0.f ? Duration * RandomFactor(_randomizeDuration) : Duration;
  float elapsed = 0.f;
  // A flight time of 0 skips the loop, and with it the division, and goes straight to arrival.
  while (elapsed < _flightTime) {
    if (follows && to) destination = to->transform()->position();
    const float t = std::clamp(elapsed / _flightTime, 0.f, 1.f);
    engine::Vector3 p = start + (destination - start) * _moveCurve.Evaluate(t);
    // Inverting reads the curve backwards: at t 0.25 it takes the value at 0.75.
    if (_maxHeight != 0.f) p += engine::Vec::Up() * height * _heightCurve.Evaluate(invertHeight ? 1.f - t : t);
    if (_maxLateral != 0.f) p += side * lateral * _lateralCurve.Evaluate(invertLateral ? 1.f - t : t);
    const engine::Vector3 current = self->position();
    if (p != current) self->SetRotation(engine::Quat::LookRotation(p - current));
    self->SetPosition(p);
    co_await engine::WaitForFixedUpdate{};
    elapsed += engine::Time::fixedDeltaTime();
  }
  CorvalleTools::Core::Pool* pool = GamePool::Get();
  if (engine::GameObject* fx = _fxOnEnd.get(); fx && pool) pool->Create(*fx, self->position(), self->rotation());
  // The callback runs with or without a pool, while the effect and the removal need one. Removal
  // stays last because the steps above still use this object.
  if (onEnd) onEnd(targets);
  if (pool) pool->Remove(*gameObject());
}

}  // namespace Gravelmarch
