/*
 * Drives a squad through spawning, fighting, dying and refilling, and reads the outcome from its
 * robot list, its counts and its events. Each test builds its own engine and level and registers
 * robot templates before a squad is filled from them. Enemy squads are filled directly through
 * Initialize, while the player's squad is spawned by the level and then changed through the
 * inventory, which the squad has to follow. Deaths are caused by damaging a robot's Health while
 * the squad is in combat. CombatManager::InCombat is static and shared, so tests that set it by
 * hand have to mind the state they leave behind.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "engine/core/Debug.h"

using namespace gmtest;

namespace {
// Gives all the listed types the same faction, health and rifle. The default of 10 health lets a
// single hit of 50 or 100 kill, while callers pass 1000 where a robot has to be tougher.
void RegisterTypes(Level& level, Factions faction, std::vector<Robots> types, int health = 10) {
  for (Robots t : types)
    level.Register(MakeRobotTemplate({.type = t, .faction = faction, .health = health, .actions = {Rifle()}}));
}
// Writes type and Index in list order, with a space after each entry, so expected strings end in a
// space too. Printing both shows when place and Index differ, as in "G02:0 B01:2 G01:1 ", where
// the last robot in the list has Index 1.
std::string Types(const Squad& squad) {
  std::string out;
  for (const auto& r : squad.RobotList()) out += ToString(r->Type) + ":" + std::to_string(r->Index) + " ";
  return out;
}
}  // namespace

TEST(Squad, RespawnMissingKeepsTheSpawnerOrder) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Enemy, {Robots::G01, Robots::B01, Robots::S01});
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  const std::vector<Robots> list = {Robots::G01, Robots::B01, Robots::S01};
  squad->Initialize(list);
  EXPECT_EQ(Types(*squad), "G01:0 B01:1 S01:2 ");
  Robot* a = squad->GetRobot(0);
  Robot* c = squad->GetRobot(2);
  // B dies in a fight.
  level.SpawnPlayer({});
  // StartFight is not called here: the flag and Defend put the squad into combat by hand.
  CombatManager::InCombat = true;
  squad->Defend();
  squad->GetRobot(1)->Health->Damage(100.f);
  CombatManager::InCombat = false;
  // S01 keeps Index 2 after B01 is gone. Survivors are not renumbered, so the gap at 1 tells which
  // robot is missing.
  EXPECT_EQ(Types(*squad), "G01:0 S01:2 ");
  int counts = 0;
  // Subscribed after the death, so the drop from three to two is not counted and the single event
  // expected below belongs to the refill.
  squad->CountChanged.Subscribe([&](int) { ++counts; });
  squad->RespawnMissing(list);
  EXPECT_EQ(Types(*squad), "G01:0 B01:1 S01:2 ");
  // Comparing pointers proves that the survivors were left alone; a full respawn would give the
  // same Types string with new robots.
  EXPECT_EQ(squad->GetRobot(0), a);
  EXPECT_EQ(squad->GetRobot(2), c);
  EXPECT_EQ(squad->AliveCount(), 3);
  EXPECT_EQ(counts, 1);
}

TEST(Squad, LastDeathEventOrder) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Enemy, {Robots::B01});
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  squad->Initialize(std::vector<Robots>{Robots::B01});
  // One list takes all three events, so their order relative to each other can be checked as well
  // as their number.
  std::vector<std::string> order;
  squad->RobotDied.Subscribe([&](Robot*) { order.push_back("RobotDied"); });
  squad->CountChanged.Subscribe([&](int c) { order.push_back("CountChanged " + std::to_string(c)); });
  squad->Destroyed.Subscribe([&](Squad*) { order.push_back("Destroyed"); });
  CombatManager::InCombat = true;
  squad->Defend();
  squad->GetRobot(0)->Health->Damage(50.f);
  CombatManager::InCombat = false;
  // Destroyed comes last, so its listeners run after the count of 0 has been announced.
  EXPECT_EQ(order, (std::vector<std::string>{"RobotDied", "CountChanged 0", "Destroyed"}));
  EXPECT_TRUE(squad->DeadRobots().empty());  // enemies leave no wreck
}

TEST(Squad, NewFightCancelsThePendingReturn) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Enemy, {Robots::B01});
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  squad->Initialize(std::vector<Robots>{Robots::B01});
  int backed = 0;
  squad->Backed.Subscribe([&] { ++backed; });
  squad->Defend();
  squad->StopAttack();
  // 1.5 s is short of the 2 s return delay, so the return is still pending when Defend is called
  // again. The 3 s that follow would let it fire if the new fight had not cancelled it.
  eng.RunFor(1.5, 0.01);
  squad->Defend();  // within 2 s of the end
  eng.RunFor(3.0, 0.01);
  EXPECT_EQ(backed, 0);
  squad->StopAttack();
  // Just past the 2 s delay, counted from the second StopAttack.
  eng.RunFor(2.05, 0.01);
  EXPECT_EQ(backed, 1);
}

TEST(Squad, RosterMirroring) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Ally, {Robots::G01, Robots::G02, Robots::B01});
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01, Robots::G01});
  Squad* squad = level.playerSquad.get();
  EXPECT_EQ(Types(*squad), "G01:0 G01:1 ");
  // The test adds the robot to the inventory only; the squad has to pick it up by itself, at the
  // end of its list and with the next Index.
  level.inventory->NewRobot(Robots::B01, engine::Vector3(2.f, 0.f, 0.f), engine::Quat::Identity());
  EXPECT_EQ(Types(*squad), "G01:0 G01:1 B01:2 ");
  EXPECT_NEAR(squad->GetRobot(2)->transform()->position().x, 2.f, 1e-5);
  // Upgrade: the first lowest-level living entry (index 0) becomes G02 in its list place.
  Robot* oldBody = squad->GetRobot(0);
  level.inventory->UpgradeNextRobot();
  EXPECT_EQ(Types(*squad), "G02:0 G01:1 B01:2 ");
  // The old body is switched off by the upgrade. Its pointer had to be taken before, because slot
  // 0 now holds the G02.
  EXPECT_FALSE(oldBody->gameObject()->activeSelf());
  // A death, then a repair: the wreck is cleaned and the robot comes back at the end.
  CombatManager::InCombat = true;
  squad->Defend();
  squad->GetRobot(1)->Health->Damage(100.f);
  CombatManager::InCombat = false;
  squad->StopAttack();
  EXPECT_EQ(squad->DeadRobots().size(), 1u);
  EXPECT_FALSE(level.inventory->GetRobots()[1]->Alive);
  int cleaned = 0;
  // Subscribed before the repair, since the wreck leaves DeadRobots during it and could not be
  // reached afterwards.
  squad->DeadRobots()[0]->Cleaned.Subscribe([&](Robot*) { ++cleaned; });
  level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(cleaned, 1);
  // The repaired robot is listed last but gets its old Index 1 back.
  EXPECT_EQ(Types(*squad), "G02:0 B01:2 G01:1 ");
  EXPECT_TRUE(squad->DeadRobots().empty());
}

TEST(Squad, RobotJoiningAFightTakesPart) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Ally, {Robots::G01});
  RegisterTypes(level, Factions::Enemy, {Robots::B01}, 1000);
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  level.manager->StartFight(enemy);
  // Joins after StartFight, so it cannot have been made hostile along with the robots present at
  // the start; joining has to do it.
  level.inventory->NewRobot(Robots::G01, engine::Vector3(0.f), engine::Quat::Identity());
  Robot* joined = level.playerSquad->GetRobot(1);
  ASSERT_NE(joined, nullptr);
  EXPECT_TRUE(joined->IsHostile);
  CombatManager::InCombat = true;
  joined->Health->Damage(1000.f);
  EXPECT_EQ(level.playerSquad->Count(), 1);  // its death was watched
}

TEST(Squad, MissingTemplateIsLoggedAndSkipped) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Enemy, {Robots::B01});
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  engine::LogCapture cap;
  // R01 has no template and comes first in the list, so a count of 1 shows that the loop goes on
  // to B01 after the failure.
  squad->Initialize(std::vector<Robots>{Robots::R01, Robots::B01});
  EXPECT_TRUE(cap.Contains("Unable to find R01 robot for Enemy!"));
  EXPECT_EQ(squad->Count(), 1);
}

TEST(Squad, AutomaticRepairDoesNothingWhenTheSquadIsNoLongerEmpty) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Ally, {Robots::G01});
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  Squad* squad = level.playerSquad.get();
  CombatManager::InCombat = true;
  squad->Defend();
  squad->GetRobot(0)->Health->Damage(100.f);
  CombatManager::InCombat = false;
  // No engine time passes between the death and this repair, so the automatic one is still waiting
  // when the squad fills again.
  level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());  // the shop was faster
  int respawned = 0;
  squad->RespawnedMissing.Subscribe([&] { ++respawned; });
  // Long enough for the waiting repair to come due; it must find the squad filled and neither
  // raise its event nor add a second robot.
  eng.RunFor(2.0, 0.01);
  EXPECT_EQ(respawned, 0);
  EXPECT_EQ(squad->Count(), 1);
}

// A squad wiped out leaves its fight: refilled while another squad fights, its new robots
// stay out of that fight.
TEST(Squad, AWipedSquadRefilledDuringAnotherFightStaysPassive) {
  engine::Engine eng;
  Level level;
  RegisterTypes(level, Factions::Ally, {Robots::G01}, 1000);
  RegisterTypes(level, Factions::Enemy, {Robots::B01}, 1000);
  Squad* first = MakeSquad("First", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  Squad* second = MakeSquad("Second", Factions::Enemy, engine::Vector3(0.f, 0.f, -10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  first->Initialize(std::vector<Robots>{Robots::B01});
  second->Initialize(std::vector<Robots>{Robots::B01});
  level.manager->StartFight(first);
  // 5000 damage against 1000 health wipes out the squad's only robot, which also ends the first
  // fight, as the two asserts confirm.
  first->GetRobot(0)->Health->Damage(5000.f);
  ASSERT_EQ(first->Count(), 0);
  ASSERT_FALSE(CombatManager::InCombat);
  level.manager->StartFight(second);
  ASSERT_TRUE(CombatManager::InCombat);
  first->RespawnMissing({Robots::B01});
  ASSERT_EQ(first->Count(), 1);
  // InCombat is true at this moment, but for the other squad. A refill that looked at the flag
  // alone would make this robot hostile.
  EXPECT_FALSE(first->GetRobot(0)->IsHostile);
  // The second fight is still running, and the static flag would otherwise stay set when the test
  // ends.
  CombatManager::InCombat = false;
}
