// One complete fight on the simulated clock: every shot, death, reward, return to formation
// and heal is checked against its time.
#include <gtest/gtest.h>

#include "GameTestKit.h"

using namespace gmtest;

namespace {

// Puts the subscribed events into one Timeline in the order they arrive. The tests compare it
// entry by entry, so two events raised at the same moment are checked for their order as well as
// their time. The lambdas keep a pointer to this object, so a Recorder must stay where it is while
// watched robots and squads can still raise events.
struct Recorder {
  Timeline line;
  std::vector<engine::EventToken> tokens;

  void WatchRobot(Robot* robot, const std::string& name) {
    // The damage is cut to a whole number, so a hit of 10.f reads "hit 10".
    robot->Health->DamageTaken.Subscribe([this, name](float d) { line.Add(name + " hit " + std::to_string(int(d))); });
    robot->Died.Subscribe([this, name](Robot*) { line.Add(name + " Died"); });
  }
  void WatchSquad(Squad* squad, const std::string& name) {
    squad->RobotDied.Subscribe([this, name](Robot*) { line.Add(name + " RobotDied"); });
    squad->CountChanged.Subscribe([this, name](int c) { line.Add(name + " CountChanged " + std::to_string(c)); });
    squad->Destroyed.Subscribe([this, name](Squad*) { line.Add(name + " Destroyed"); });
    squad->Backed.Subscribe([this, name] { line.Add(name + " Backed"); });
    squad->RespawnedMissing.Subscribe([this, name] { line.Add(name + " RespawnedMissing"); });
  }
};

}  // namespace

// Damage decides the length of this fight. E1 has 40 health and loses 3 x 10 in P1's first turn,
// so it answers once and falls to the first shot of P1's second turn.
TEST(ScriptedFight, PlayerWinsWithEveryEventAtItsTime) {
  engine::Engine eng;
  // A fixed seed makes the random draws repeat from run to run, which a comparison against fixed
  // times needs.
  engine::Random::InitState(7);
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .health = 100, .initiative = 15,
                                    .actions = {Rifle(10.f, 3)}, .regeneration = Regenerations::Regenerate}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 40, .initiative = 10,
                                    .reward = 7.5f, .actions = {Rifle(10.f, 3)}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  StepUntil(eng, 1.f);  // the player's robot may move again after 0.75 s

  // Recording starts after both squads are spawned, so the count changes of the spawning stay out
  // of the expected list.
  Recorder rec;
  Robot* p1 = level.playerSquad->GetRobot(0);
  Robot* e1 = enemy->GetRobot(0);
  ASSERT_TRUE(p1 && e1);
  rec.WatchRobot(p1, "P1");
  rec.WatchRobot(e1, "E1");
  rec.WatchSquad(level.playerSquad.get(), "Player");
  rec.WatchSquad(enemy, "Enemy");
  level.currency->Changed.Subscribe([&](const Currency::EventData& d) {
    // std::to_string(7.5f) gives "7.500000" and the first three characters give "7.5". The suffix
    // records whether the reward is paid while the fight still counts as running.
    rec.line.Add("Metal +" + std::to_string(d.Delta).substr(0, 3) + (CombatManager::InCombat ? " in" : " out"));
  });
  level.manager->CombatStarted.Subscribe([&] { rec.line.Add("CombatStarted"); });
  level.manager->Death.Subscribe([&](Robot* r) { rec.line.Add(std::string("Death ") + (r == e1 ? "E1" : "P1")); });
  level.manager->CombatEnded.Subscribe(
      [&] { rec.line.Add(std::string("CombatEnded ") + (CombatManager::InCombat ? "in" : "out")); });

  // Expected times count from here, because the clock already stands at about 1 s when the fight
  // starts.
  const float t0 = engine::Time::time();
  level.manager->StartFight(enemy);
  EXPECT_TRUE(CombatManager::InCombat);
  EXPECT_TRUE(p1->IsHostile);
  EXPECT_TRUE(e1->IsHostile);
  // Ten seconds reach well past the last expected entry at 5.20 s, so a late or repeated event
  // would show up as a wrong number of entries.
  StepUntil(eng, t0 + 10.f);

  // P1 (initiative 15) acts first from 0.25 s; E1 answers 0.05 s after P1's turn ends at
  // 1.65 s; the second cycle starts 0.1 s after E1's turn and P1's first shot kills.
  const std::vector<std::pair<float, std::string>> expected = {
      {0.f, "CombatStarted"},
      {0.25f, "E1 hit 10"},
      {0.45f, "E1 hit 10"},
      {0.65f, "E1 hit 10"},
      {1.70f, "P1 hit 10"},
      {1.90f, "P1 hit 10"},
      {2.10f, "P1 hit 10"},
      {3.20f, "Metal +7.5 in"},
      {3.20f, "E1 Died"},
      {3.20f, "Enemy RobotDied"},
      {3.20f, "Death E1"},
      {3.20f, "Enemy CountChanged 0"},
      {3.20f, "Enemy Destroyed"},
      {3.20f, "CombatEnded out"},
      {5.20f, "Player Backed"},
  };
  // The sizes must match before the loop, which indexes both lists by the same i. With the offsets
  // in the table, E1's turn runs 1.4 s from 1.70 to 3.10 s, like P1's from 0.25 to 1.65 s, and 0.1
  // s later comes the kill at 3.20 s.
  ASSERT_EQ(rec.line.entries.size(), expected.size()) << ::testing::PrintToString(rec.line.Names());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rec.line.entries[i].second, expected[i].second) << i;
    EXPECT_NEAR(rec.line.entries[i].first - t0, expected[i].first, 1e-3) << expected[i].second;
  }
  EXPECT_FLOAT_EQ(level.currency->Metal(), 7.5f);
  EXPECT_FALSE(p1->IsHostile);
  EXPECT_FALSE(level.manager->IsLooping());
}

// Uses the same fight as the test above but without a reward, and follows the survivor afterwards.
// P1 takes three hits of 10, so healing starts from 70.
TEST(ScriptedFight, SurvivorHealsInTicksAndRejoinsItsFormation) {
  engine::Engine eng;
  engine::Random::InitState(3);
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .health = 100, .initiative = 15,
                                    .actions = {Rifle(10.f, 3)}, .regeneration = Regenerations::Regenerate}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 40, .initiative = 10,
                                    .actions = {Rifle(10.f, 3)}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  StepUntil(eng, 1.f);
  Robot* p1 = level.playerSquad->GetRobot(0);
  const float t0 = engine::Time::time();
  level.manager->StartFight(enemy);
  // The attack slot is on the player's side of the enemy at its combat range.
  EXPECT_NE(p1->MoveController()->Target.get(), nullptr);
  // Read before any step, so the slot has to be assigned within StartFight itself. The pointer is
  // kept to show later that the robot has left this slot.
  engine::Transform* attackSlot = p1->MoveController()->Target.get();
  EXPECT_NEAR(engine::Vec::Distance(attackSlot->position(), enemy->transform()->position()), enemy->CombatRange(), 1e-4);

  // Health after the fight ends at 3.2 s: 70; 2 s later the first tick, then one per second.
  const std::vector<std::pair<float, float>> health = {
      {3.15f, 70.f}, {5.15f, 70.f}, {5.25f, 80.f}, {6.25f, 90.f}, {7.25f, 100.f}, {12.15f, 100.f}};
  // The samples lie 0.05 s to either side of the first tick at 5.2 s: still 70 at 5.15 s, 80 at
  // 5.25 s. They must stay in rising order, since the clock only moves forward.
  for (const auto& [at, value] : health) {
    StepUntil(eng, t0 + at);
    EXPECT_FLOAT_EQ(p1->Health->Value, value) << "at " << at;
  }
  // Back on a follow slot 1 s after the end; the regeneration checks full health five times.
  EXPECT_NE(p1->MoveController()->Target.get(), attackSlot);
  // Full health is reached at 7.2 s, yet regeneration goes on. The five checks fall at 8.2, 9.2,
  // 10.2, 11.2 and 12.2 s, so it still runs at 12.15 s and has stopped at 12.25 s.
  EXPECT_TRUE(p1->Health->IsRegenerating());
  StepUntil(eng, t0 + 12.25f);
  EXPECT_FALSE(p1->Health->IsRegenerating());
}

// The lost fight: 20 health against two hits of 10, and initiative 5 against 20, so the player's
// robot falls before it has a turn. The repair comes 1.5 s after the defeat, and the enemy is back
// in formation 2 s after it.
TEST(ScriptedFight, DestroyedPlayerSquadGetsItsFirstRobotRepaired) {
  engine::Engine eng;
  engine::Random::InitState(11);
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .health = 20, .initiative = 5,
                                    .actions = {Rifle(1.f, 1)}}));
  level.Register(MakeRobotTemplate({.type = Robots::BOSS01, .faction = Factions::Enemy, .health = 500, .initiative = 20,
                                    .actions = {Rifle(10.f, 2)}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::BOSS01});
  StepUntil(eng, 1.f);
  Recorder rec;
  // Only the squads are watched here, so single hits and robot deaths don't appear in the list.
  rec.WatchSquad(level.playerSquad.get(), "Player");
  rec.WatchSquad(enemy, "Enemy");
  level.inventory->RobotWasRepaired.Subscribe([&](const auto& e) { rec.line.Add("Repaired " + ToString(e->Robot)); });
  level.manager->CombatEnded.Subscribe([&] { rec.line.Add("CombatEnded"); });
  const float t0 = engine::Time::time();
  level.manager->StartFight(enemy);
  StepUntil(eng, t0 + 6.f);
  // BOSS01 acts first at 0.25 s: shots at 0.25 and 0.45 s; the second kills.
  const std::vector<std::pair<float, std::string>> expected = {
      {0.45f, "Player RobotDied"}, {0.45f, "Player CountChanged 0"}, {0.45f, "Player Destroyed"},
      {0.45f, "CombatEnded"},      {1.95f, "Player CountChanged 1"}, {1.95f, "Repaired G01"},
      {1.95f, "Player RespawnedMissing"}, {2.45f, "Enemy Backed"}};
  ASSERT_EQ(rec.line.entries.size(), expected.size()) << ::testing::PrintToString(rec.line.Names());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rec.line.entries[i].second, expected[i].second) << i;
    EXPECT_NEAR(rec.line.entries[i].first - t0, expected[i].first, 1e-3) << expected[i].second;
  }
  EXPECT_EQ(level.playerSquad->Count(), 1);
  // The squad count alone could also come from a new robot. These two checks show that the first
  // roster entry itself is alive again and that nothing stays behind in the squad's dead list.
  EXPECT_TRUE(level.inventory->GetRobots().front()->Alive);
  EXPECT_TRUE(level.playerSquad->DeadRobots().empty());
}
