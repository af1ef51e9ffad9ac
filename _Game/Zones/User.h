/*
 * Declares the player's side of zone use, with one hold at a time. Trigger callbacks start and end
 * the hold, a routine advances it, and the accessors let other code read its zone and progress.
 * The events tell a completed hold from an interrupted one.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

class Usable;

// The player-side trigger: enters zones, uses instant ones and runs the hold of delayed ones.
class User : public engine::Behaviour {
  GM_OBJECT(User, engine::Behaviour)
 public:
  static constexpr int Layer = 7;

  engine::Ref<engine::Transform> _usePoint;

  engine::Event<Usable*> Used;
  engine::Event<> StartDelayedUse;
  engine::Event<> StoppedDelayedUse;
  // Raised only when the hold fills, after the zone's Use and before Used; a hold cut short raises
  // StoppedDelayedUse instead.
  engine::Event<> EndDelayedUse;

  engine::Transform* UsePoint() const { return _usePoint.get(); }
  bool IsDelayingUse() const { return _isDelayingUse; }
  // From 0 to 1, and back to 0 once a hold completes or is interrupted.
  float DelayingUsePercentTime() const { return _percent; }
  Usable* DelayingUseOn() const { return _delayingUseOn.get(); }

  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool enabled);
  void InterruptDelayedUse();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Looks the collider up on first need and keeps it; null when the object has none.
  engine::Collider* collider();
  engine::Routine Delaying(engine::Ref<Usable> zone);
  void StopHold();

  engine::Ref<engine::Collider> _collider;
  engine::RoutineHandle _delayer;
  engine::Ref<Usable> _delayingUseOn;
  bool _isDelayingUse = false;
  float _percent = 0.f;
  bool _isEnabled = true;
};

}  // namespace Gravelmarch
