#include "_Game/Zones/AttackZone.h"

#include "_Game/Combat/CombatManager.h"
#include "_Game/Squads/Squad.h"
#include "_Game/Tools/GamePool.h"
#include "_Game/Zones/AttackUseZone.h"
#include "_Game/Zones/ZoneManager.h"
#include "engine/math/Quat.h"

namespace Gravelmarch {

GM_REGISTER(AttackZone, "Gravelmarch.AttackZone") {
  t.Field("Squad", &AttackZone::Squad);
  t.Field("Radius", &AttackZone::Radius);
  t.Field("_zone", &AttackZone::_zone);
  t.Field("_useZone", &AttackZone::_useZone);
  t.Field("_engageFx", &AttackZone::_engageFx);
}

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* o = go.get()) o->SetActive(active);
}
}  // namespace

void AttackZone::Awake() {
  gameObject()->SetActive(false);
  if (Gravelmarch::Squad* squad = Squad.get()) {
    _subscribedSquad = squad;
    _spawnedToken = squad->Spawned.Subscribe([this] { Activate(); });
    _respawnedToken = squad->RespawnedMissing.Subscribe([this] { Activate(); });
  }
  SetActive(_zone, false);
  if (AttackUseZone* use = _useZone.get()) {
    use->gameObject()->SetActive(false);
    _subscribedUseZone = use;
    _usedToken = use->Used.Subscribe([this](Usable*) { Engage(); });
    _hiddenToken = use->Hidden.Subscribe([this] { OnHidden(); });
  }
}

void AttackZone::OnDestroy() {
  StopWaitingForCombatEnd();
  if (Gravelmarch::Squad* squad = _subscribedSquad.get()) {
    squad->Spawned.Unsubscribe(_spawnedToken);
    squad->RespawnedMissing.Unsubscribe(_respawnedToken);
  }
  if (AttackUseZone* use = _subscribedUseZone.get()) {
    use->Used.Unsubscribe(_usedToken);
    use->Hidden.Unsubscribe(_hiddenToken);
  }
}

void AttackZone::OnEnable() {
  if (ZoneManager* manager = ZoneManager::Instance()) manager->Register(this);
}

void AttackZone::OnDisable() {
  if (ZoneManager* manager = ZoneManager::Instance()) manager->UnRegister(this);
}

void AttackZone::StopWaitingForCombatEnd() {
  if (!_combatEndToken) return;
  if (CombatManager* combat = CombatManager::Instance()) combat->CombatEnded.Unsubscribe(_combatEndToken);
  _combatEndToken = 0;
}

void AttackZone::Activate() {
  StopWaitingForCombatEnd();
  if (CombatManager::InCombat) {
    gameObject()->SetActive(false);
    if (AttackUseZone* use = _useZone.get()) use->CanBeUsed = false;
    if (CombatManager* combat = CombatManager::Instance())
      _combatEndToken = combat->CombatEnded.Subscribe([this] { Activate(); });
    return;
  }
  _wasEngaged = false;
  gameObject()->SetActive(true);
  if (AttackUseZone* use = _useZone.get()) use->CanBeUsed = true;
}

void AttackZone::Show(const std::function<void()>&) {
  if (_isShowing) return;
  _isShowing = true;
  SetActive(_zone, true);
  if (AttackUseZone* use = _useZone.get()) {
    use->gameObject()->SetActive(true);
    use->CanBeUsed = true;
  }
  if (Gravelmarch::Squad* squad = Squad.get()) squad->ShowBars();
}

void AttackZone::Hide(const std::function<void()>&) {
  if (!_isShowing) return;
  _isShowing = false;
  SetActive(_zone, false);
  if (AttackUseZone* use = _useZone.get()) {
    use->gameObject()->SetActive(false);
    use->CanBeUsed = false;
  }
  if (!_wasEngaged)
    if (Gravelmarch::Squad* squad = Squad.get()) squad->HideBars();
}

void AttackZone::Engage() {
  AttackUseZone* use = _useZone.get();
  _wasEngaged = true;
  if (use) use->CanBeUsed = false;
  CombatManager* combat = CombatManager::Instance();
  Gravelmarch::Squad* squad = Squad.get();
  if (combat) combat->StartFight(squad);
  // The manager refuses a fight it cannot run (no player squad, an empty squad): the zone
  // then stays registered and shown, with its hold back at zero, for another try.
  if (!combat || !CombatManager::InCombat || combat->DefendingSquad() != squad) {
    _wasEngaged = false;
    if (use) {
      use->CanBeUsed = true;
      use->SetDelayPercent(0.f);
      use->Refused();
    }
    return;
  }
  Hide();
  if (ZoneManager* manager = ZoneManager::Instance()) manager->UnRegister(this);
  if (engine::GameObject* fx = _engageFx.get())
    if (CorvalleTools::Core::Pool* pool = GamePool::Get())
      pool->Create(*fx, transform()->position(), engine::Quat::Identity());
}

void AttackZone::OnHidden() {
  if (_wasEngaged) gameObject()->SetActive(false);
}

}  // namespace Gravelmarch
