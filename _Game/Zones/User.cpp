/*
 * Turns the player's trigger contacts into zone uses. Entering an instant zone uses it on the
 * spot; entering a delayed one starts the Delaying routine, which fills the zone's progress frame
 * by frame and then uses it. Leaving the zone, disabling the user or losing the zone ends the hold
 * through InterruptDelayedUse, which hands the progress back to the zone to decay.
 */
#include "_Game/Zones/User.h"

#include <algorithm>

#include "_Game/Zones/Usable.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(User, "Gravelmarch.User") { t.Field("_usePoint", &User::_usePoint); }

void User::Awake() {
  if (gameObject()->layer() != Layer) gameObject()->SetLayer(Layer);
  engine::Collider* c = collider();
  // Takes the collider's real state, so the first SetIsEnabled call is compared with that and not
  // with the default true. No collider counts as disabled.
  _isEnabled = c && c->enabled();
}

engine::Collider* User::collider() {
  if (!_collider) _collider = GetComponent<engine::Collider>();
  return _collider.get();
}

void User::SetIsEnabled(bool enabled) {
  if (enabled == _isEnabled) return;
  _isEnabled = enabled;
  if (engine::Collider* c = collider()) c->SetEnabled(enabled);
  if (_isDelayingUse) InterruptDelayedUse();
}

void User::OnTriggerEnter(engine::Collider& other) {
  Usable* zone = other.GetComponent<Usable>();
  if (!zone) return;
  zone->PlayerEnterZone();
  if (!zone->CanBeUsed) return;
  if (!zone->IsDelayed) {
    zone->Use();
    Used.Raise(zone);
    return;
  }
  const bool wasHolding = _isDelayingUse;
  StopHold();
  if (wasHolding) StoppedDelayedUse.Raise();
  _delayingUseOn = zone;
  _delayer = StartRoutine(Delaying(engine::Ref<Usable>(zone)));
}

void User::OnTriggerExit(engine::Collider& other) {
  Usable* zone = other.GetComponent<Usable>();
  if (!zone) return;
  zone->PlayerExitZone();
  if (_isDelayingUse && _delayingUseOn.get() == zone) InterruptDelayedUse();
}

void User::StopHold() {
  StopRoutine(_delayer);
  // The zone reference stays set, because InterruptDelayedUse still needs it afterwards to start
  // the zone's decay.
  _isDelayingUse = false;
}

void User::InterruptDelayedUse() {
  StopHold();
  StoppedDelayedUse.Raise();
  _percent = 0.f;
  if (Usable* zone = _delayingUseOn.get()) zone->InterruptDelayedUse();
  _delayingUseOn.Reset();
}

engine::Routine User::Delaying(engine::Ref<Usable> zone) {
  // Picks up leftover progress: at 0.4 with a DelayTime of 2 s, elapsed starts at 0.8 s and 1.2 s
  // remain.
  float elapsed = zone->DelayPercent() * zone->DelayTime;
  _isDelayingUse = true;
  _percent = zone->DelayPercent();
  StartDelayedUse.Raise();
  for (;;) {
    // A zone switched off, hidden or destroyed under the hold never completes it; the player
    // may not leave its trigger for that, since a deactivated collider reports no exit.
    if (!zone || !zone->IsUsableNow()) {
      InterruptDelayedUse();
      co_return;
    }
    // Tested before the division below, so a DelayTime of 0 completes on the first pass and never
    // divides by zero.
    if (elapsed >= zone->DelayTime) break;
    _percent = std::clamp(elapsed / zone->DelayTime, 0.f, 1.f);
    zone->SetDelayPercent(_percent);
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  Usable* held = zone.get();
  _percent = 1.f;
  held->SetDelayPercent(1.f);
  held->Use();
  EndDelayedUse.Raise();
  Used.Raise(held);
  _percent = 0.f;
  _delayingUseOn.Reset();
  _isDelayingUse = false;
}

}  // namespace Gravelmarch
