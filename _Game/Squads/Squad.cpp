/*
 * Holds a squad's robots, keeps them in formation and takes them into and out of fights. Robots
 * enter through Join and leave through OnRobotDied or an upgrade, and _aliveCount has to be kept
 * in step with _robots at each of these points. An ally squad set up from roster entries also
 * listens to the inventory, so that additions, repairs and upgrades there become bodies here.
 * _attacking decides whether newcomers fight at once, and _backer holds the delayed return to
 * formation, which a new fight cancels.
 */
#include "_Game/Squads/Squad.h"

#include <algorithm>

#include "_Game/Combat/Combat.h"
#include "_Game/Combat/CombatManager.h"
#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Level/PrefabManager.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Robots/Health.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Robots/Targetable.h"
#include "_Game/Robots/Targeting.h"
#include "_Game/Squads/GroupFormations.h"
#include "_Game/Tools/DelayedCall.h"
#include "_Game/Tools/GamePool.h"
#include "engine/core/Debug.h"
#include "framework/Haptics.h"

namespace Gravelmarch {

GM_REGISTER(Squad, "Gravelmarch.Squad") {
  t.Field("_faction", &Squad::_faction);
  t.Field("EngageDelay", &Squad::EngageDelay);
  t.Field("CombatRange", &Squad::_combatRange);
  t.Field("_groupFormations", &Squad::_groupFormations);
}

// Null comes back when the manager, the prefab, the pool or the Robot component is missing, so
// callers check before joining the robot.
Robot* Squad::CreateRobot(Gravelmarch::Robots type, engine::Vector3 position, engine::Quaternion rotation) {
  PrefabManager* prefabs = PrefabManager::Instance();
  engine::GameObject* prefab = prefabs ? prefabs->GetRobot(type, _faction) : nullptr;
  if (!prefab) {
    if (!prefabs) engine::Debug::LogError("Unable to find " + ToString(type) + " robot for " + ToString(_faction) + "!");
    return nullptr;
  }
  CorvalleTools::Core::Pool* pool = GamePool::Get();
  engine::GameObject* go = pool ? pool->Create(*prefab, position, rotation) : nullptr;
  return go ? go->GetComponent<Robot>() : nullptr;
}

// The place is capped at the end of the list: place 5 among 2 robots appends. The index is stored
// on the robot and need not equal its place in the list. _aliveCount is left to the caller.
void Squad::Join(Robot& robot, int index, std::size_t at) {
  robot.Index = index;
  _robots.insert(_robots.begin() + static_cast<std::ptrdiff_t>(std::min(at, _robots.size())), engine::Ref<Robot>(&robot));
  // A robot that arrives in the middle of a fight goes straight into it.
  if (InFight()) Engage(robot);
}

Robot* Squad::Spawn(Gravelmarch::Robots type, int index, engine::Vector3 position, engine::Quaternion rotation,
                    std::size_t at) {
  Robot* robot = CreateRobot(type, position, rotation);
  if (robot) Join(*robot, index, at);
  return robot;
}

void Squad::Initialize(const std::vector<Gravelmarch::Robots>& types) {
  const int before = Count();
  for (std::size_t i = 0; i < types.size(); ++i)
    Spawn(types[i], static_cast<int>(i), transform()->position(), transform()->rotation());
  // Taken from the list, since a failed spawn adds no robot.
  _aliveCount = Count();
  SetInFormation();
  Spawned.Raise();
  if (Count() != before) CountChanged.Raise(Count());
}

void Squad::Initialize(const ItemRobotList& entries) {
  const int before = Count();
  // The entry's own index is kept, because later roster events find the robot by it.
  for (const std::shared_ptr<ItemRobot>& entry : entries)
    if (entry) Spawn(entry->Robot, entry->Index, transform()->position(), transform()->rotation());
  _aliveCount = Count();
  SetInFormation();
  // Only allies follow the player's roster.
  if (_faction == Factions::Ally) SubscribeRoster();
  Spawned.Raise();
  if (Count() != before) CountChanged.Raise(Count());
}

void Squad::RespawnMissing(const std::vector<Gravelmarch::Robots>& types) {
  const int before = Count();
  for (std::size_t i = 0; i < types.size(); ++i) {
    // Compares place by place and fills gaps where they are. For types A, B, C with A and C left,
    // place 0 matches, B is inserted at place 1, and C, now pushed to place 2, matches again.
    if (i < _robots.size())
      if (const Robot* living = _robots[i].get(); living && living->Type == types[i]) continue;
    Spawn(types[i], static_cast<int>(i), transform()->position(), transform()->rotation(), i);
  }
  _aliveCount = Count();
  SetInFormation();
  RespawnedMissing.Raise();
  if (Count() != before) CountChanged.Raise(Count());
}

bool Squad::HasFormations() const { return static_cast<bool>(_groupFormations); }

bool Squad::Contains(const Robot* robot) const {
  return robot && std::any_of(_robots.begin(), _robots.end(), [&](const engine::Ref<Robot>& r) { return r.get() == robot; });
}

Robot* Squad::GetRobot(int index) const {
  // Searches by the robot's stored index, as deaths shift the places in the list.
  for (const engine::Ref<Robot>& r : _robots)
    if (Robot* robot = r.get(); robot && robot->Index == index) return robot;
  return nullptr;
}

std::vector<Robot*> Squad::GetAliveRobots() const {
  std::vector<Robot*> out;
  for (const engine::Ref<Robot>& r : _robots)
    if (Robot* robot = r.get(); robot && !robot->IsDead()) out.push_back(robot);
  return out;
}

std::vector<Targeting*> Squad::GetTargetingRobots() const {
  std::vector<Targeting*> out;
  for (const engine::Ref<Robot>& r : _robots)
    if (Robot* robot = r.get(); robot && robot->Targeting && robot->Targeting->CanTarget())
      out.push_back(robot->Targeting.get());
  return out;
}

std::vector<Targetable*> Squad::GetTargetableRobots() const {
  std::vector<Targetable*> out;
  for (const engine::Ref<Robot>& r : _robots)
    if (Robot* robot = r.get(); robot && robot->Targetable && robot->Targetable->IsTargetable())
      out.push_back(robot->Targetable.get());
  return out;
}

void Squad::SetInFormation() {
  GroupFormations* formations = _groupFormations.get();
  if (!formations) return;
  formations->SetInFormation(GetAliveRobots());
}

void Squad::SetAttackFormation(engine::Vector3 around, engine::Vector3 from, float range) {
  GroupFormations* formations = _groupFormations.get();
  if (!formations) return;
  formations->SetAttackFormation(GetAliveRobots(), around, from, range);
}

// Both are needed: an opponent set while no combat is running does not draw newcomers in.
bool Squad::InFight() const { return _attacking && CombatManager::InCombat; }

void Squad::Watch(Robot& robot) {
  // A robot not seen before gets a token of 0 here; any other value means it is already watched,
  // so engaging it twice adds no second handler.
  engine::EventToken& token = _deathTokens[robot.id()];
  if (token == 0) token = robot.Died.Subscribe([this](Robot* r) { OnRobotDied(r); });
}

void Squad::Unwatch(Robot& robot) {
  auto it = _deathTokens.find(robot.id());
  if (it == _deathTokens.end()) return;
  robot.Died.Unsubscribe(it->second);
  _deathTokens.erase(it);
}

void Squad::Engage(Robot& robot) {
  robot.SetHostile();
  // Watched before combat starts, so that a death during the start is already heard.
  Watch(robot);
  if (robot.Combat) robot.Combat->CombatStarted();
}

void Squad::CancelBacker() { CancelCall(_backer); }

void Squad::Attack(Squad* enemy, engine::Vector3 position, engine::Vector3 from) {
  _attacking = enemy;
  // A copy is walked, because a robot dying on the way makes OnRobotDied erase from _robots, which
  // would break the loop.
  const std::vector<engine::Ref<Robot>> robots = _robots;
  for (const engine::Ref<Robot>& r : robots)
    if (Robot* robot = r.get()) Engage(*robot);
  // A return to formation still pending from the last fight would pull the robots off their attack
  // slots.
  CancelBacker();
  // The distance is the enemy's combat range, or the squad's own when there is no enemy.
  SetAttackFormation(position, from, enemy ? enemy->CombatRange() : _combatRange);
}

void Squad::Defend() {
  LevelController* level = LevelController::Instance();
  PlayerCharacter* player = level ? level->PlayerCharacter.get() : nullptr;
  // A defending squad always faces the player's squad. No attack slots are given out here, so the
  // robots keep the targets they have.
  _attacking = player ? player->Squad.get() : nullptr;
  CancelBacker();
  const std::vector<engine::Ref<Robot>> robots = _robots;
  for (const engine::Ref<Robot>& r : robots)
    if (Robot* robot = r.get()) Engage(*robot);
}

void Squad::OnRobotDied(Robot* robot) {
  auto it = std::find_if(_robots.begin(), _robots.end(), [&](const engine::Ref<Robot>& r) { return r.get() == robot; });
  // A robot no longer in the list is ignored, so one death cannot lower the count twice.
  if (it == _robots.end()) return;
  // Erased before the events go out, so listeners read the new count.
  _robots.erase(it);
  CorvalleFramework::Haptics::PlayHaptic(engine::HapticPreset::LightImpact, false);
  // Fallen allies are kept so that their bodies can be cleaned when the roster repairs them.
  if (robot->Faction == Factions::Ally) _deadRobots.emplace_back(robot);
  Unwatch(*robot);
  --_aliveCount;
  RobotDied.Raise(robot);
  CountChanged.Raise(Count());
  if (_aliveCount > 0) return;
  // Out of the fight: robots it gets later (a respawn) join no fight until the next one.
  _attacking = nullptr;
  Destroyed.Raise(this);
  if (_faction == Factions::Ally) {
    // An earlier repair still waiting is dropped, so only one is pending.
    CancelCall(_autoRepair);
    engine::Ref<Squad> self(this);
    _autoRepair = CoroutineService::Delay(
        AUTO_REPAIR_DELAY,
        [self] {
          // The squad may be gone by the time the delay ends, so it is reached through the
          // reference and checked.
          if (Squad* squad = self.get()) squad->AutoRepair();
        },
        self);
  }
}

void Squad::AutoRepair() {
  _autoRepair = {};
  LevelController* level = LevelController::Instance();
  Gravelmarch::Inventory* inventory = level ? level->Inventory.get() : nullptr;
  // Nothing is left to do if the squad gained a robot during the delay.
  if (!inventory || Count() > 0) return;
  const ItemRobotList& roster = inventory->GetRobots();
  // Only the first roster entry is repaired, and only while it is dead.
  if (roster.empty() || roster.front()->Alive) return;
  // No body is made here; OnNewRobot spawns one for a repaired entry.
  inventory->RepairFirstRobot(transform()->position(), transform()->rotation());
  RespawnedMissing.Raise();
}

void Squad::StopAttack() {
  // A repeated call does nothing, so it cannot restart the delays below.
  if (!_attacking) return;
  _attacking = nullptr;
  const std::vector<engine::Ref<Robot>> robots = _robots;
  for (const engine::Ref<Robot>& r : robots)
    if (Robot* robot = r.get(); robot && !robot->IsDead()) {
      robot->SetPassive();
      // Out of combat the squad stops listening for deaths; Engage starts it again.
      Unwatch(*robot);
    }
  if (!HasFormations()) return;
  CancelBacker();
  engine::Ref<Squad> self(this);
  // Two waits in a row: after one BACK_DELAY the robots are sent to their formation, and after a
  // second one Backed is raised. A squad without formations raises no Backed.
  _backer = CoroutineService::Delay(
      BACK_DELAY,
      [self] {
        Squad* squad = self.get();
        if (!squad) return;
        squad->SetInFormation();
        // The second wait takes over the same handle, so CancelBacker can stop either stage.
        squad->_backer = CoroutineService::Delay(
            BACK_DELAY,
            [self] {
              if (Squad* s = self.get()) {
                s->_backer = {};
                s->Backed.Raise();
              }
            },
            self);
      },
      self);
}

engine::Transform* Squad::GetTransformForIndex(int index) {
  // The layout is chosen by SpawnerRobotCount, not by the robots alive now, so places hold steady
  // while the squad is still filling or losing robots.
  if (SpawnerRobotCount > 0)
    if (GroupFormations* formations = _groupFormations.get())
      return formations->GetTransformForIndex(SpawnerRobotCount, index);
  return transform();
}

void Squad::ShowBars() {
  for (Robot* robot : GetAliveRobots())
    if (robot->Health) robot->Health->ShowBar();
}

void Squad::HideBars() {
  for (Robot* robot : GetAliveRobots())
    if (robot->Health) robot->Health->HideBar();
}

void Squad::Add(Robot* robot, int index) {
  if (!robot) return;
  Join(*robot, index);
  ++_aliveCount;
  CountChanged.Raise(Count());
  // The robots go into formation right here, so a pending return is no longer needed.
  CancelBacker();
  SetInFormation();
}

void Squad::SubscribeRoster() {
  // Subscribing once is enough. If no inventory was found, the field stays null and a later call
  // tries again.
  if (_inventory) return;
  LevelController* level = LevelController::Instance();
  _inventory = level ? level->Inventory.get() : nullptr;
  Gravelmarch::Inventory* inventory = _inventory.get();
  if (!inventory) return;
  _willRepairToken = inventory->RobotWillRepair.Subscribe([this](const auto& e) { OnRobotWillRepair(e); });
  _addedToken = inventory->NewRobotWasAdded.Subscribe([this](const auto& e) { OnNewRobot(e); });
  _repairedToken = inventory->RobotWasRepaired.Subscribe([this](const auto& e) { OnNewRobot(e); });
  _upgradedToken = inventory->RobotWasUpgraded.Subscribe([this](const auto& e) { OnRobotUpgraded(e); });
}

void Squad::UnsubscribeRoster() {
  // Uses the stored inventory, the one that issued the tokens, not the level's current one.
  Gravelmarch::Inventory* inventory = _inventory.get();
  if (!inventory) return;
  inventory->RobotWillRepair.Unsubscribe(_willRepairToken);
  inventory->NewRobotWasAdded.Unsubscribe(_addedToken);
  inventory->RobotWasRepaired.Unsubscribe(_repairedToken);
  inventory->RobotWasUpgraded.Unsubscribe(_upgradedToken);
}

void Squad::OnDestroy() {
  // The handlers hold a bare pointer to this squad, so they must be gone before it is.
  UnsubscribeRoster();
  for (const engine::Ref<Robot>& r : _robots)
    if (Robot* robot = r.get()) Unwatch(*robot);
}

void Squad::OnRobotWillRepair(const std::shared_ptr<ItemRobot>& entry) {
  auto it = std::find_if(_deadRobots.begin(), _deadRobots.end(), [&](const engine::Ref<Robot>& r) {
    // Bodies are matched to the roster entry by index; the fallen body is cleaned when its repair
    // is announced.
    return r && r->Index == entry->Index;
  });
  if (it == _deadRobots.end()) return;
  Robot* robot = it->get();
  _deadRobots.erase(it);
  robot->Clean();
}

void Squad::OnNewRobot(const std::shared_ptr<ItemRobot>& entry) {
  const int before = Count();
  // A failed spawn leaves the count and the formation untouched.
  if (!Spawn(entry->Robot, entry->Index, entry->Position, entry->Rotation)) return;
  ++_aliveCount;
  SetInFormation();
  if (Count() != before) CountChanged.Raise(Count());
}

void Squad::OnRobotUpgraded(const std::shared_ptr<ItemRobot>& entry) {
  Robot* old = GetRobot(entry->Index);
  if (!old) return;
  // Position and rotation are copied before the pool takes the old body back, so the new one
  // appears in the same spot.
  const engine::Vector3 position = old->transform()->position();
  const engine::Quaternion rotation = old->transform()->rotation();
  // The old body leaves passive and unwatched, holding no target into its next life.
  old->SetPassive();
  Unwatch(*old);
  if (CorvalleTools::Core::Pool* pool = GamePool::Get()) pool->Remove(*old->gameObject());
  Robot* robot = CreateRobot(entry->Robot, position, rotation);
  // Erased before the new robot joins. If the pool hands out the same body again, erasing later
  // would remove the new entry as well.
  std::erase_if(_robots, [&](const engine::Ref<Robot>& r) { return r.get() == old; });
  // The new robot takes the place given by its index, with a negative one treated as 0. One leaves
  // and one enters, so _aliveCount falls only when no new body could be made.
  if (robot) Join(*robot, entry->Index, static_cast<std::size_t>(std::max(entry->Index, 0)));
  else --_aliveCount;
  // The new body has no formation target yet, so the targets are given out again.
  SetInFormation();
}

}  // namespace Gravelmarch
