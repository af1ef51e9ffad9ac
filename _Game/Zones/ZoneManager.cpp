/*
 * Runs the proximity loop that shows and hides attack zones around the player. Zones join and
 * leave through Register and UnRegister, and the loop stops when the list empties. Combat events
 * and the player squad's size pause and resume it through Cancel and Activate. `_isUpdating` tells
 * these paths whether the loop is running.
 */
#include "_Game/Zones/ZoneManager.h"

#include <algorithm>

#include "_Game/Combat/CombatManager.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Squads/Squad.h"
#include "_Game/Zones/AttackZone.h"
#include "engine/core/Debug.h"
#include "engine/math/Vec.h"

namespace Gravelmarch {

GM_REGISTER(ZoneManager, "Gravelmarch.ZoneManager") {}

void ZoneManager::Awake() { Registered::Set(this); }

void ZoneManager::Start() {
  if (CombatManager* combat = CombatManager::Instance()) {
    _startedToken = combat->CombatStarted.Subscribe([this] { Cancel(); });
    _endedToken = combat->CombatEnded.Subscribe([this] { Activate(); });
  } else {
    engine::Debug::LogError("[ZoneManager] No combat manager in the level: zones stay shown through fights");
  }
  if (Squad* squad = playerSquad()) {
    _squad = squad;
    _countToken = squad->CountChanged.Subscribe([this](int count) { OnPlayerCountChanged(count); });
  } else {
    engine::Debug::LogError("[ZoneManager] No player squad in the level: zones do not follow its size");
  }
}

void ZoneManager::OnDestroy() {
  if (CombatManager* combat = CombatManager::Instance()) {
    combat->CombatStarted.Unsubscribe(_startedToken);
    combat->CombatEnded.Unsubscribe(_endedToken);
  }
  // Uses the squad remembered in Start, since the player's current squad may be another one by
  // now. The callbacks hold a bare `this`, so they must be gone before this object is.
  if (Squad* squad = _squad.get()) squad->CountChanged.Unsubscribe(_countToken);
  Registered::Forget(this);
}

PlayerCharacter* ZoneManager::playerCharacter() {
  // Looked up again as long as the reference is empty, so a player that is set late is still
  // found. Callers must handle null.
  if (!_playerCharacter)
    if (LevelController* level = LevelController::Instance()) _playerCharacter = level->PlayerCharacter.get();
  return _playerCharacter.get();
}

Squad* ZoneManager::playerSquad() {
  PlayerCharacter* player = playerCharacter();
  return player ? player->Squad.get() : nullptr;
}

void ZoneManager::Register(AttackZone* zone) {
  if (!zone) return;
  if (std::none_of(_attackZones.begin(), _attackZones.end(), [zone](const auto& z) { return z.get() == zone; }))
    _attackZones.emplace_back(zone);
  if (!_isUpdating) StartUpdating();
}

void ZoneManager::UnRegister(AttackZone* zone) {
  // Also drops references whose zone no longer exists, so that dead entries cannot keep the loop
  // running.
  std::erase_if(_attackZones, [zone](const auto& z) { return !z || z.get() == zone; });
  if (_isUpdating && _attackZones.empty()) {
    StopRoutine(_updater);
    _isUpdating = false;
  }
}

void ZoneManager::StartUpdating() {
  // Stopping the old routine first keeps two loops from running side by side.
  StopRoutine(_updater);
  _updater = StartRoutine(Updating());
}

engine::Routine ZoneManager::Updating() {
  _isUpdating = true;
  // The first pass comes one tick, 0.25 s, after the start and not at once.
  co_await engine::WaitForSeconds(UPDATE_TICK);
  while (_isUpdating) {
    UpdateZones();
    co_await engine::WaitForSeconds(UPDATE_TICK);
  }
}

void ZoneManager::UpdateZones() {
  PlayerCharacter* player = playerCharacter();
  if (!player) return;
  const engine::Vector3 at = player->transform()->position();
  // Showing or hiding may change the list (a zone that hides itself for good unregisters).
  const std::vector<engine::Ref<AttackZone>> zones = _attackZones;
  for (const auto& ref : zones) {
    AttackZone* zone = ref.get();
    if (!zone) continue;
    // The distance is compared with the zone's own Radius, edge included: with 5, a player at 5.0
    // shows it and one at 5.1 hides it. The checks below act only on a change, so a zone already
    // showing is not shown again each tick.
    const bool near = engine::Vec::Distance(zone->transform()->position(), at) <= zone->Radius;
    if (near && !zone->IsShowing()) zone->Show();
    else if (!near && zone->IsShowing()) zone->Hide();
  }
}

void ZoneManager::Cancel() {
  if (!_isUpdating) return;
  // Cleared before the zones are hidden, so a zone that unregisters from Hide is only taken off
  // the list. The remaining zones stay registered for Activate to resume with.
  _isUpdating = false;
  StopRoutine(_updater);
  const std::vector<engine::Ref<AttackZone>> zones = _attackZones;
  for (const auto& ref : zones)
    if (AttackZone* zone = ref.get()) zone->Hide();
}

void ZoneManager::Activate() {
  // After a fight the loop resumes only if InCombat is already false when CombatEnded is raised. A
  // squad that refills in mid-fight does not resume it either.
  if (_isUpdating || CombatManager::InCombat || _attackZones.empty()) return;
  Squad* squad = playerSquad();
  if (!squad || squad->Count() == 0) return;
  StartUpdating();
}

void ZoneManager::OnPlayerCountChanged(int count) {
  // Only crossing zero matters: 5 to 3 changes nothing while the loop runs, 1 to 0 cancels it, and
  // 0 to 4 tries to activate it.
  if (_isUpdating && count == 0) Cancel();
  else if (!_isUpdating && count > 0) Activate();
}

}  // namespace Gravelmarch
