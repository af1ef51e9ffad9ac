#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Routine.h"
#include "engine/services/haptics/HapticPreset.h"

namespace Gravelmarch {

// A trigger zone the player uses by walking in: at once on entry, or by standing in it
// until the hold fills. The progress decays when the player leaves early.
class Usable : public engine::Behaviour {
  GM_OBJECT(Usable, engine::Behaviour)
 public:
  engine::Event<Usable*> PlayerEnteredZone;
  engine::Event<Usable*> PlayerExitedZone;
  engine::Event<Usable*> Used;

  bool CanBeUsed = true;
  bool _onceOnly = true;
  bool IsDelayed = false;
  float DelayTime = 1.f;
  float _backDelaySpeed = 1.f;
  engine::HapticPreset _haptic = engine::HapticPreset::None;

  engine::Event<float> DelayPercentUpdated;

  bool PlayerInside() const { return _playerInside; }
  float DelayPercent() const { return _delayPercent; }
  bool WasUsed() const { return _wasUsed; }
  engine::Collider* Collider() const { return _collider.get(); }
  // Live, active and switched on for use: what a hold needs to go on and a use to happen.
  bool IsUsableNow() const { return CanBeUsed && isActiveAndEnabled() && !(_onceOnly && _wasUsed); }

  virtual void Use();
  virtual void PlayerEnterZone();
  virtual void PlayerExitZone();
  void SetDelayPercent(float percent);
  // Starts the decay again (a decay in progress restarts).
  void InterruptDelayedUse();

  void Awake() override;

 protected:
  // The base use: once-only bookkeeping, haptic, progress reset, Used. False when refused.
  bool UseBase();

 private:
  engine::Routine DelayBacking();

  engine::Ref<engine::Collider> _collider;
  bool _wasUsed = false;
  bool _playerInside = false;
  float _delayPercent = 0.f;
  engine::RoutineHandle _delayBacker;
};

}  // namespace Gravelmarch
