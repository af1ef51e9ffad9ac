/*
 * Checks the player's robot roster: its static upgrade tables, how it takes over a list, its
 * upgrades and repairs, and its link to the save and to spawned bodies. Initialize cleans a list
 * before use by dropping null entries, numbering the rest by position and making sure someone is
 * alive. The later operations count on that state, so each test initialises an inventory before it
 * changes or queries robots.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "framework/PlayerSave.h"
#include "framework/SaveMaster.h"
#include "framework/UserSave.h"

using namespace gmtest;

namespace {
Inventory* Roster(const std::vector<std::pair<Robots, bool>>& entries) {
  auto* inventory = engine::GameObject::Create("Roster")->AddComponent<Inventory>();
  ItemRobotList list;
  // The last argument starts at 100, far from the list positions, so an Index of 1 after adoption
  // must come from the renumbering.
  for (std::size_t i = 0; i < entries.size(); ++i)
    list.push_back(std::make_shared<ItemRobot>(entries[i].first, entries[i].second, 100 + static_cast<int>(i)));
  inventory->Initialize(list);
  return inventory;
}
}  // namespace

TEST(Inventory, IdentityTables) {
  // The last stage of a line has Unknown as its next type. A value outside the enum, such as 99,
  // gives Unknown and level 0 instead of failing.
  const std::vector<std::tuple<Robots, Robots, int>> table = {
      {Robots::G01, Robots::G02, 1}, {Robots::G02, Robots::G03, 2}, {Robots::G03, Robots::Unknown, 3},
      {Robots::M02, Robots::M03, 2}, {Robots::M03, Robots::Unknown, 3}, {Robots::G05, Robots::Unknown, 5},
      {Robots::BOSS02, Robots::Unknown, 10}, {static_cast<Robots>(99), Robots::Unknown, 0}};
  for (const auto& [type, next, level] : table) {
    EXPECT_EQ(Inventory::GetNextUpgradeType(type), next);
    EXPECT_EQ(Inventory::GetRobotLevel(type), level);
  }
  // These pin the numeric values of the enums. Saved rosters store robots by number, so shifting
  // the values would change what an existing save means.
  EXPECT_EQ(static_cast<int>(Robots::M03), 23);
  EXPECT_EQ(static_cast<int>(Factions::Enemy), 2);
  engine::Engine eng;
  auto* attributes = engine::Asset::Create<RobotAttributes>("Plain");
  EXPECT_EQ(attributes->Health, 100);
  EXPECT_EQ(attributes->Initiative, 10);
  EXPECT_FLOAT_EQ(attributes->Reward, 0.f);
  ItemRobotList a = Inventory::DefaultInventoryRobots(), b = Inventory::DefaultInventoryRobots();
  ASSERT_EQ(a.size(), 1u);
  // Each call makes its own entries, so two default rosters never share a robot.
  EXPECT_NE(a[0].get(), b[0].get());
  EXPECT_TRUE(a[0]->Alive);
  // The default rotation has w at 0, so it is not the identity, whose w is 1.
  EXPECT_EQ(a[0]->Rotation.w, 0.f);
}

TEST(Inventory, CanRepairOneRobotTable) {
  engine::Engine eng;
  struct Case {
    std::vector<std::pair<Robots, bool>> roster;
    bool expected;
  };
  // A repair needs a dead robot and more than one entry: a lone dead G01 gives false, while two
  // dead robots give true.
  const std::vector<Case> cases = {
      {{{Robots::G01, true}, {Robots::B01, false}}, true},
      {{{Robots::G01, false}}, false},
      {{{Robots::G01, false}, {Robots::B01, false}}, true},
      {{{Robots::G01, false}, {Robots::B01, true}}, true},
      {{{Robots::G01, true}, {Robots::B01, true}}, false},
  };
  for (const Case& c : cases) {
    Inventory* inv = Roster(c.roster);
    // Adopting a roster with nobody alive revives the first entry.
    bool anyAlive = false;
    for (const auto& e : c.roster) anyAlive = anyAlive || e.second;
    // Undoes that revival, so the query sees the roster as the row states it.
    if (!anyAlive) inv->GetRobots()[0]->Alive = false;
    EXPECT_EQ(inv->CanRepairOneRobot(), c.expected);
  }
}

TEST(Inventory, AdoptionRenumbersAndRevivesTheFirst) {
  engine::Engine eng;
  Inventory* inv = Roster({{Robots::G01, false}, {Robots::B01, false}});
  EXPECT_TRUE(inv->GetRobots()[0]->Alive);
  EXPECT_EQ(inv->GetRobots()[1]->Index, 1);
  // An empty roster is filled with one G01.
  Inventory* empty = Roster({});
  ASSERT_EQ(empty->RobotsCount(), 1);
  EXPECT_EQ(empty->GetRobots()[0]->Robot, Robots::G01);
}

TEST(Inventory, UpgradesAndRepairs) {
  engine::Engine eng;
  // The lowest level goes first: G01 at level 1 is upgraded before G02 at level 2, although it
  // stands second.
  Inventory* inv = Roster({{Robots::G02, true}, {Robots::G01, true}});
  inv->UpgradeNextRobot();
  EXPECT_EQ(inv->GetRobots()[1]->Robot, Robots::G02);
  Inventory* done = Roster({{Robots::G03, true}, {Robots::S03, true}});
  EXPECT_EQ(done->GetNextUpgradableRobotIndex(), -1);
  // The two G01 entries at 1 and 3 tie, and the earlier one is chosen.
  Inventory* two = Roster({{Robots::B03, true}, {Robots::G01, true}, {Robots::B03, true}, {Robots::G01, true}});
  EXPECT_EQ(two->GetNextUpgradableRobotIndex(), 1);
  Inventory* count = Roster({{Robots::G03, true}, {Robots::B02, true}, {Robots::S01, false}});
  // The count sums the steps already taken: two for G03, one for B02 and none for S01.
  EXPECT_EQ(count->GetUpgradesCount(), 3);

  Inventory* repair = Roster({{Robots::G01, true}, {Robots::B01, false}, {Robots::S01, false}});
  std::vector<std::string> events;
  repair->RobotWillRepair.Subscribe([&](const auto& e) { events.push_back("will " + std::to_string(e->Index) + (e->Alive ? "+" : "-")); });
  repair->RobotWasRepaired.Subscribe([&](const auto& e) { events.push_back("was " + std::to_string(e->Index) + (e->Alive ? "+" : "-")); });
  repair->RepairAll(engine::Vector3(1.f), engine::Quat::Identity());
  // Each robot completes its pair of events before the next begins. The first event still sees it
  // dead, the second sees it alive.
  EXPECT_EQ(events, (std::vector<std::string>{"will 1-", "was 1+", "will 2-", "was 2+"}));
  EXPECT_FALSE(repair->HasDeadItemRobot());
  repair->NewRobot(Robots::R01, engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(repair->GetRobots().back()->Index, 3);
}

TEST(Inventory, BothSavedFormsAdoptTheSavesOwnList) {
  engine::Engine eng;
  auto* master = engine::Asset::Create<CorvalleFramework::SaveMaster>("SaveMaster");
  auto* save = engine::Asset::Create<CorvalleFramework::PlayerSave>("PlayerSave");
  // Both saves are assigned before the master is initialised.
  master->_playerSave = save;
  master->_userSave = engine::Asset::Create<CorvalleFramework::UserSave>("UserSave");
  master->Initialize();
  save->Inventory.Reset();
  auto* inv = engine::GameObject::Create("Roster")->AddComponent<Inventory>();
  inv->Initialize(save->Inventory.Robots);
  inv->NewRobot(Robots::B01, engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(save->Inventory.Robots.size(), 2u);  // auto-save off, yet the record holds it
  // Comparing addresses proves that the inventory works on the save's own list and not on a copy,
  // so the save must outlive its use.
  EXPECT_EQ(&inv->GetRobots(), &save->Inventory.Robots);
}

TEST(Inventory, NullEditorEntriesAreDroppedFirst) {
  engine::Engine eng;
  auto* inv = engine::GameObject::Create("Roster")->AddComponent<Inventory>();
  inv->_robots = {nullptr, std::make_shared<ItemRobot>(Robots::G01, false, 5), nullptr,
                  std::make_shared<ItemRobot>(Robots::B01, true, 9)};
  inv->Initialize();
  ASSERT_EQ(inv->RobotsCount(), 2);
  // B01 stood fourth, at position 3. Index 1 shows that nulls are removed before the numbering.
  EXPECT_EQ(inv->GetRobots()[1]->Index, 1);
  EXPECT_TRUE(inv->CanRepairOneRobot());
}

TEST(Inventory, ABodyPooledAliveTakesItsHealthBarAlong) {
  engine::Engine eng;
  Level level;
  // Both types are registered because the upgrade replaces the G01 body with a G02 one.
  level.Register(MakeRobotTemplate({.type = Robots::G01}));
  level.Register(MakeRobotTemplate({.type = Robots::G02}));
  level.SpawnPlayer({Robots::G01});
  Robot* old = level.playerSquad->GetRobot(0);
  // Damage is ignored outside a fight, so the flag is raised just for this hit.
  CombatManager::InCombat = true;
  old->Health->Damage(10.f);
  CombatManager::InCombat = false;
  old->Health->ShowBar();
  eng.RunFor(0.5, 0.02);
  HealthBar* bar = old->Health->Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->IsShowing());
  level.inventory->UpgradeNextRobot();
  // No frame runs between the upgrade and these checks, so the old body and its bar must be gone
  // at once, without a fade.
  EXPECT_FALSE(old->gameObject()->activeSelf());
  EXPECT_FALSE(bar->IsShowing());
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_EQ(level.playerSquad->GetRobot(0)->Type, Robots::G02);
}
