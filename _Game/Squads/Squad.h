#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "_Game/Robots/Factions.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/ItemRobot.h"
#include "framework/Robots.h"

namespace Gravelmarch {

class Robot;
class Targeting;
class Targetable;
class GroupFormations;
class Inventory;

// An ordered group of robots of one faction: creates them through the pool, keeps the
// living ones in formation order, and switches them between passive and hostile.
class Squad : public engine::Behaviour {
  GM_OBJECT(Squad, engine::Behaviour)
 public:
  static constexpr float BACK_DELAY = 1.f;
  static constexpr float AUTO_REPAIR_DELAY = 1.5f;

  Factions _faction = Factions::Neutral;
  float EngageDelay = 0.f;
  float _combatRange = 4.f;
  engine::Ref<GroupFormations> _groupFormations;
  // Size of the spawner's robot list when a spawner drives this squad (0 otherwise).
  int SpawnerRobotCount = 0;

  engine::Event<Robot*> RobotDied;
  engine::Event<Squad*> Destroyed;
  engine::Event<> Spawned;
  engine::Event<> Backed;
  engine::Event<> RespawnedMissing;
  engine::Event<int> CountChanged;

  int Count() const { return static_cast<int>(_robots.size()); }
  int AliveCount() const { return _aliveCount; }
  bool IsAttacking() const { return static_cast<bool>(_attacking); }
  bool HasFormations() const;
  float CombatRange() const { return _combatRange; }
  Factions Faction() const { return _faction; }
  const std::vector<engine::Ref<Robot>>& RobotList() const { return _robots; }
  const std::vector<engine::Ref<Robot>>& DeadRobots() const { return _deadRobots; }

  void Initialize(const std::vector<Gravelmarch::Robots>& types);
  void Initialize(const ItemRobotList& entries);
  void RespawnMissing(const std::vector<Gravelmarch::Robots>& types);
  bool Contains(const Robot* robot) const;
  Robot* GetRobot(int index) const;
  std::vector<Robot*> GetAliveRobots() const;
  std::vector<Gravelmarch::Targeting*> GetTargetingRobots() const;
  std::vector<Gravelmarch::Targetable*> GetTargetableRobots() const;
  void Add(Robot* robot, int index);
  void Attack(Squad* enemy, engine::Vector3 position, engine::Vector3 from);
  void Defend();
  void StopAttack();
  engine::Transform* GetTransformForIndex(int index);
  void ShowBars();
  void HideBars();

  void OnDestroy() override;

 private:
  Robot* CreateRobot(Gravelmarch::Robots type, engine::Vector3 position, engine::Quaternion rotation);
  // Gives the robot its index and puts it in the living list at `at` (the end when past
  // it); a robot joining a fight that runs takes part at once.
  void Join(Robot& robot, int index, std::size_t at = SIZE_MAX);
  // A new robot from the pool, joined as above; none when it cannot be made.
  Robot* Spawn(Gravelmarch::Robots type, int index, engine::Vector3 position, engine::Quaternion rotation,
               std::size_t at = SIZE_MAX);
  void SetInFormation();
  void SetAttackFormation(engine::Vector3 around, engine::Vector3 from, float range);
  void Engage(Robot& robot);
  void Watch(Robot& robot);
  void Unwatch(Robot& robot);
  void OnRobotDied(Robot* robot);
  void CancelBacker();
  void AutoRepair();
  // In the fight that runs now, so a robot joining it takes part at once.
  bool InFight() const;
  void SubscribeRoster();
  void UnsubscribeRoster();
  void OnRobotWillRepair(const std::shared_ptr<ItemRobot>& entry);
  void OnNewRobot(const std::shared_ptr<ItemRobot>& entry);
  void OnRobotUpgraded(const std::shared_ptr<ItemRobot>& entry);

  std::vector<engine::Ref<Robot>> _robots;
  std::vector<engine::Ref<Robot>> _deadRobots;
  // The opposing squad while in a fight; the squad's one fight state.
  engine::Ref<Squad> _attacking;
  int _aliveCount = 0;
  engine::RoutineHandle _backer;
  engine::RoutineHandle _autoRepair;
  std::unordered_map<engine::ObjectId, engine::EventToken> _deathTokens;
  engine::Ref<Gravelmarch::Inventory> _inventory;
  engine::EventToken _willRepairToken = 0, _addedToken = 0, _repairedToken = 0, _upgradedToken = 0;
};

}  // namespace Gravelmarch
