/*
 * Decides whether a use of the zone goes through and keeps its hold progress. The hold is timed
 * from outside through SetDelayPercent; after an interruption, a routine here drains the progress
 * on fixed updates. Progress changes only through SetDelayPercent, so DelayPercentUpdated reports
 * every change.
 */
#include "_Game/Zones/Usable.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "framework/Haptics.h"

namespace Gravelmarch {

GM_REGISTER(Usable, "Gravelmarch.Usable") {
  t.Field("_onceOnly", &Usable::_onceOnly);
  t.Field("IsDelayed", &Usable::IsDelayed);
  t.Field("DelayTime", &Usable::DelayTime);
  t.Field("_backDelaySpeed", &Usable::_backDelaySpeed);
  t.Field("_haptic", &Usable::_haptic);
}

void Usable::Awake() { _collider = GetComponent<engine::Collider>(); }

void Usable::Use() { UseBase(); }

bool Usable::UseBase() {
  // Checked again here: the zone may have been switched off or hidden since the hold began.
  if (!CanBeUsed || !isActiveAndEnabled()) {
    SetDelayPercent(0.f);
    return false;
  }
  if (_onceOnly) {
    if (_wasUsed) return false;
    // Set before Used is raised, so a listener that tries to use a once-only zone again is
    // refused.
    _wasUsed = true;
    if (engine::Collider* c = _collider.get()) c->SetEnabled(false);
  } else {
    _wasUsed = true;
  }
  if (_haptic != engine::HapticPreset::None) CorvalleFramework::Haptics::PlayHaptic(_haptic, false);
  SetDelayPercent(0.f);
  Used.Raise(this);
  return true;
}

void Usable::PlayerEnterZone() {
  _playerInside = true;
  PlayerEnteredZone.Raise(this);
}

void Usable::PlayerExitZone() {
  _playerInside = false;
  InterruptDelayedUse();
  PlayerExitedZone.Raise(this);
}

void Usable::SetDelayPercent(float percent) {
  _delayPercent = percent;
  DelayPercentUpdated.Raise(percent);
}

void Usable::InterruptDelayedUse() {
  StopRoutine(_delayBacker);
  _delayBacker = StartRoutine(DelayBacking());
}

engine::Routine Usable::DelayBacking() {
  for (;;) {
    co_await engine::WaitForFixedUpdate();
    // The speed is in fractions of the full hold per second, whatever DelayTime is: at speed 1, a
    // progress of 0.5 drains in about half a second.
    const float next = std::max(0.f, _delayPercent - _backDelaySpeed * engine::Time::fixedDeltaTime());
    if (next <= 0.f) break;
    SetDelayPercent(next);
  }
  SetDelayPercent(0.f);
}

}  // namespace Gravelmarch
