#pragma once
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "framework/ItemRobot.h"
#include "framework/PlayerSave.h"
#include "framework/Robots.h"

namespace Gravelmarch {

class Robot;
class Squad;

// The player's persistent robot roster: entries are never removed, only marked dead,
// revived or moved up the upgrade chain; each change is announced to the squad and the HUD.
class Inventory : public engine::Behaviour {
  GM_OBJECT(Inventory, engine::Behaviour)
 public:
  using ItemRobot = Gravelmarch::ItemRobot;
  using Entry = std::shared_ptr<ItemRobot>;

  bool _autoSave = false;
  ItemRobotList _robots;

  engine::Event<const Entry&> NewRobotWasAdded;
  engine::Event<const Entry&> RobotWillRepair;
  engine::Event<const Entry&> RobotWasRepaired;
  engine::Event<const Entry&> RobotDied;
  engine::Event<const Entry&> RobotWasUpgraded;

  static Robots GetNextUpgradeType(Robots type) { return Gravelmarch::GetNextUpgradeType(type); }
  static int GetRobotLevel(Robots type) { return Gravelmarch::GetRobotLevel(type); }
  static ItemRobotList DefaultInventoryRobots() { return Gravelmarch::DefaultInventoryRobots(); }

  // Adopts the save record's own list, so entry changes are changes of the save.
  void Initialize(CorvalleFramework::PlayerSave& save);
  // Adopts a list of entries (shared with the caller).
  void Initialize(const ItemRobotList& list);
  // Renumbers the editor list.
  void Initialize();

  ItemRobotList& GetRobots();
  int RobotsCount() { return static_cast<int>(GetRobots().size()); }
  ItemRobotList GetAliveItemRobots();
  ItemRobotList GetDeadItemRobots();
  bool HasDeadItemRobot();
  bool CanRepairOneRobot();
  void NewRobot(Robots type, engine::Vector3 position, engine::Quaternion rotation);
  void RepairFirstRobot(engine::Vector3 position, engine::Quaternion rotation);
  void RepairNextRobot(engine::Vector3 position, engine::Quaternion rotation);
  void RepairAll(engine::Vector3 position, engine::Quaternion rotation);
  static bool CanBeUpgraded(Robots type) { return GetNextUpgradeType(type) != Robots::Unknown; }
  bool CanUpgradeOneRobot();
  void UpgradeNextRobot();
  int GetNextUpgradableRobotIndex();
  int GetUpgradesCount();
  void Save();

  void Start() override;
  void OnDestroy() override;

 private:
  void Adopted();
  void Renumber();
  void Repair(const Entry& entry, engine::Vector3 position, engine::Quaternion rotation);
  Entry NextUpgradable();
  void OnSquadRobotDied(Robot* robot);

  engine::Ref<CorvalleFramework::PlayerSave> _save;  // set while the save's list is adopted
  engine::Ref<Squad> _squad;
  engine::EventToken _diedToken = 0;
};

}  // namespace Gravelmarch
