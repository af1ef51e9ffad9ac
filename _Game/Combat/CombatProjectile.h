#pragma once
#include <functional>

#include "_Game/Combat/CustomData.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

// A pooled projectile of the laser, rocket and bazooka actions: flies for a set time along
// progress, height and drift curves, then hands its targets to the damage callback.
class CombatProjectile : public engine::Behaviour {
  GM_OBJECT(CombatProjectile, engine::Behaviour)
 public:
  float Duration = 2.f;
  float _randomizeDuration = 0.f;
  engine::AnimationCurve _moveCurve;
  float _maxHeight = 0.f;
  float _randomizeMaxHeight = 0.f;
  engine::AnimationCurve _heightCurve;
  float _maxLateral = 0.f;
  float _randomizeMaxLateral = 0.f;
  engine::AnimationCurve _lateralCurve;
  engine::Ref<engine::GameObject> _fxOnEnd;
  bool _randomlyInvert = false;

  CombatProjectile();

  void Launch(Targetable* to, DelayedAction onEnd = {});
  void Launch(engine::Vector3 to, TargetList targets, DelayedAction onEnd = {});

  // The flight time drawn for the last launch.
  float FlightTime() const { return _flightTime; }

 private:
  engine::Routine Flying(engine::Ref<Targetable> to, engine::Vector3 point, TargetList targets, DelayedAction onEnd);
  static float RandomFactor(float fraction);

  float _flightTime = 0.f;
};

}  // namespace Gravelmarch
