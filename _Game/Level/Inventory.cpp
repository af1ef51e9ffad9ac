/*
 * Keeps the list of robot entries and applies changes to it: buying appends, death and repair flip
 * a flag, an upgrade rewrites the type. The list in use is either the component's own or, once
 * adopted, the one inside the player save, and GetRobots chooses between them on each call. An
 * entry's Index matches its place in the list, and a death reported by the squad finds its entry
 * through that number.
 */
#include "_Game/Level/Inventory.h"

#include "_Game/Level/LevelController.h"
#include "_Game/Level/PrefabManager.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Squads/Squad.h"
#include "framework/SaveMaster.h"
#include "framework/SharedRecordSerial.h"

namespace Gravelmarch {

GM_REGISTER(Inventory, "Gravelmarch.Inventory") {
  t.Field("_autoSave", &Inventory::_autoSave);
  t.Field("_robots", &Inventory::_robots);
}

// The squad is looked up once, through the level and its player. If a link is missing, deaths are
// not tracked but the roster still works.
void Inventory::Start() {
  LevelController* level = LevelController::Instance();
  PlayerCharacter* player = level ? level->PlayerCharacter.get() : nullptr;
  _squad = player ? player->Squad.get() : nullptr;
  if (Squad* squad = _squad.get()) _diedToken = squad->RobotDied.Subscribe([this](Robot* r) { OnSquadRobotDied(r); });
}

void Inventory::OnDestroy() {
  if (Squad* squad = _squad.get()) squad->RobotDied.Unsubscribe(_diedToken);
}

ItemRobotList& Inventory::GetRobots() {
  // This is a reference, so a caller that erases or appends changes the save's own list while it
  // is adopted.
  if (CorvalleFramework::PlayerSave* save = _save.get()) return save->Inventory.Robots;
  return _robots;
}

void Inventory::Initialize(CorvalleFramework::PlayerSave& save) {
  _save = &save;
  Adopted();
}

void Inventory::Initialize(const ItemRobotList& list) {
  // The save's own list is adopted, not copied: purchases must reach the file with any
  // later write of the player save, whatever the auto-save flag says.
  CorvalleFramework::PlayerSave* save = CorvalleFramework::SaveMaster::PlayerSave();
  // The test compares addresses, so an equal copy of the save's list does not count as the save's
  // own.
  if (save && &list == &save->Inventory.Robots) return Initialize(*save);
  // The link is cleared first because Adopted works on whatever GetRobots returns, which must now
  // be _robots.
  _save = nullptr;
  _robots = list;
  Adopted();
}

void Inventory::Initialize() {
  _save = nullptr;
  std::erase(_robots, nullptr);
  Renumber();
}

void Inventory::Adopted() {
  ItemRobotList& robots = GetRobots();
  std::erase(robots, nullptr);
  // A roster with no entry at all starts again from the default one.
  if (robots.empty()) robots = DefaultInventoryRobots();
  bool anyAlive = false;
  for (const Entry& e : robots) anyAlive = anyAlive || e->Alive;
  // A roster of dead robots gets its first entry revived, so the squad has someone to spawn. This
  // write ignores the auto-save flag.
  if (!anyAlive) {
    robots.front()->Alive = true;
    Save();
  }
  Renumber();
}

void Inventory::Renumber() {
  ItemRobotList& robots = GetRobots();
  for (std::size_t i = 0; i < robots.size(); ++i)
    if (robots[i]) robots[i]->Index = static_cast<int>(i);
}

ItemRobotList Inventory::GetAliveItemRobots() {
  ItemRobotList out;
  for (const Entry& e : GetRobots())
    if (e && e->Alive) out.push_back(e);
  return out;
}

ItemRobotList Inventory::GetDeadItemRobots() {
  ItemRobotList out;
  for (const Entry& e : GetRobots())
    if (e && !e->Alive) out.push_back(e);
  return out;
}

bool Inventory::HasDeadItemRobot() { return !GetDeadItemRobots().empty(); }

// A lone dead robot does not qualify. Otherwise a dead entry past the first is enough, while a
// dead first entry counts only if another robot lives: with entry 0 dead and entry 1 alive, the
// loop finds nothing and the last line returns true.
bool Inventory::CanRepairOneRobot() {
  const ItemRobotList alive = GetAliveItemRobots();
  const ItemRobotList dead = GetDeadItemRobots();
  if (alive.empty() && dead.size() == 1) return false;
  for (const Entry& e : dead)
    if (e->Index > 0) return true;
  if (alive.empty()) return false;
  const ItemRobotList& robots = GetRobots();
  return !robots.empty() && !robots.front()->Alive;
}

void Inventory::NewRobot(Robots type, engine::Vector3 position, engine::Quaternion rotation) {
  ItemRobotList& robots = GetRobots();
  // The size before the push is the new entry's place, so a fourth robot gets index 3.
  auto entry = std::make_shared<ItemRobot>(type, true, static_cast<int>(robots.size()), position, rotation);
  robots.push_back(entry);
  NewRobotWasAdded.Raise(entry);
  if (_autoSave) Save();
}

// Listeners of the first event still see the entry dead in its old pose, those of the second see
// it alive in the new one. Saving is left to the callers.
void Inventory::Repair(const Entry& entry, engine::Vector3 position, engine::Quaternion rotation) {
  RobotWillRepair.Raise(entry);
  entry->Position = position;
  entry->Rotation = rotation;
  entry->Alive = true;
  RobotWasRepaired.Raise(entry);
}

void Inventory::RepairFirstRobot(engine::Vector3 position, engine::Quaternion rotation) {
  ItemRobotList& robots = GetRobots();
  if (robots.empty()) return;
  const Entry first = robots.front();
  Repair(first, position, rotation);
  if (_autoSave) Save();
}

void Inventory::RepairNextRobot(engine::Vector3 position, engine::Quaternion rotation) {
  const ItemRobotList dead = GetDeadItemRobots();
  if (dead.empty()) return;
  Repair(dead.front(), position, rotation);
  if (_autoSave) Save();
}

void Inventory::RepairAll(engine::Vector3 position, engine::Quaternion rotation) {
  // The dead list is rebuilt after each repair, so changes made by listeners are seen. The loop
  // ends because Repair marks its entry alive.
  for (ItemRobotList dead = GetDeadItemRobots(); !dead.empty(); dead = GetDeadItemRobots())
    Repair(dead.front(), position, rotation);
  if (_autoSave) Save();
}

bool Inventory::CanUpgradeOneRobot() { return static_cast<bool>(NextUpgradable()); }

Inventory::Entry Inventory::NextUpgradable() {
  Entry best;
  for (const Entry& e : GetRobots()) {
    if (!e || !e->Alive || !CanBeUpgraded(e->Robot)) continue;
    // Strictly lower wins, so a tie keeps the earlier entry: levels 2, 1, 1 pick the second one.
    if (!best || e->Level() < best->Level()) best = e;
  }
  return best;
}

void Inventory::UpgradeNextRobot() {
  const Entry entry = NextUpgradable();
  if (!entry) return;
  // Without a body for the next type the squad could not swap the robot: keep it as it is.
  if (const PrefabManager* prefabs = PrefabManager::Instance())
    if (!prefabs->GetRobot(GetNextUpgradeType(entry->Robot), Factions::Ally)) return;
  entry->Robot = GetNextUpgradeType(entry->Robot);
  RobotWasUpgraded.Raise(entry);
  if (_autoSave) Save();
}

int Inventory::GetNextUpgradableRobotIndex() {
  const Entry entry = NextUpgradable();
  return entry ? entry->Index : -1;
}

int Inventory::GetUpgradesCount() {
  int count = 0;
  // Each level above the first counts as one upgrade: levels 1, 3 and 2 give 0 + 2 + 1 = 3.
  for (const Entry& e : GetRobots())
    if (e) count += std::max(0, e->Level() - 1);
  return count;
}

void Inventory::Save() {
  CorvalleFramework::PlayerSave* save = CorvalleFramework::SaveMaster::PlayerSave();
  if (!save) return;
  // A separate list replaces the one in the save on its first write. GetRobots then returns a
  // different list, so references taken from it earlier should not be reused.
  if (save != _save.get()) {
    save->Inventory.Robots = _robots;
    _save = save;  // from now on the roster is the save's own list
  }
  save->Save();
}

void Inventory::OnSquadRobotDied(Robot* robot) {
  if (!robot) return;
  for (const Entry& e : GetRobots()) {
    if (!e || e->Index != robot->Index) continue;
    // The copied pointer stays valid if a listener makes the list grow. The entry is marked dead
    // before the event, so listeners that count the dead include it.
    const Entry entry = e;
    entry->Alive = false;
    if (_autoSave) Save();
    RobotDied.Raise(entry);
    return;
  }
}

}  // namespace Gravelmarch
