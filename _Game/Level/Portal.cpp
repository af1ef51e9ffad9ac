/*
 * Plays the gate's opening as a timed sequence and turns the use of its entry zone into the
 * Entered event. The zone is switched off in Awake and on again near the end of the sequence, just
 * before Opened is raised.
 */
#include "_Game/Level/Portal.h"

#include "_Game/Zones/Usable.h"
#include "engine/core/Debug.h"

namespace Gravelmarch {

GM_REGISTER(Portal, "Gravelmarch.Portal") {
  t.Field("_usable", &Portal::_usable);
  t.Field("_lockAnimator", &Portal::_lockAnimator);
  t.Field("_openFx", &Portal::_openFx);
  t.Field("_openLoopFx", &Portal::_openLoopFx);
  t.Field("_gateObject", &Portal::_gateObject);
}

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* o = go.get()) o->SetActive(active);
}
}  // namespace

void Portal::Awake() {
  if (Usable* zone = _usable.get()) zone->gameObject()->SetActive(false);
}

void Portal::OnDestroy() {
  if (Usable* zone = _subscribedUsable.get()) zone->Used.Unsubscribe(_usedToken);
}

void Portal::Open() {
  // A second call restarts the sequence instead of running two side by side.
  StopRoutine(_opening);
  _opening = StartRoutine(Opening());
  if (!_opening.IsRunning() && !isActiveAndEnabled())
    engine::Debug::LogError("[Portal] " + gameObject()->name() + " is inactive and cannot open");
}

engine::Routine Portal::Opening() {
  if (engine::Animator* animator = _lockAnimator.get()) animator->SetTrigger(OPEN);
  co_await engine::WaitForSeconds(LOCK_DELAY);
  SetActive(_gateObject, false);
  SetActive(_openFx, true);
  co_await engine::WaitForSeconds(FX_DELAY);
  SetActive(_openLoopFx, true);
  if (Usable* zone = _usable.get()) {
    // Opening again (the save said open, then the quest opened it too) must not enter twice.
    if (!_usedToken) {
      _subscribedUsable = zone;
      _usedToken = zone->Used.Subscribe([this](Usable*) { OnUsed(); });
    }
    zone->gameObject()->SetActive(true);
  }
  // Cleared before the event, so listeners see IsOpening as false, and one that calls Open does
  // not stop the routine that is still raising the event.
  _opening = {};
  Opened.Raise();
}

void Portal::OnUsed() {
  // Changed before Entered is raised, so listeners already find the zone marked as used.
  if (Usable* zone = _usable.get()) zone->CanBeUsed = false;
  Entered.Raise();
  Interact();
}

}  // namespace Gravelmarch
