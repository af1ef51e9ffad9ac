/*
 * Checks when a spawner first fills its enemy squad, how it brings back lost robots, and the
 * repair it can grant the player. SpawnerLevel builds a level with an empty enemy squad and a
 * spawner on the same object; tests that need other settings change the spawner's fields before
 * the first engine step. PlayerSquadInitialized is raised by hand to signal that the player's
 * squad is ready. First spawns, respawns and refills all land in one timeline, from which the
 * tests read number, order and delay.
 */
#include "_Game/Squads/SquadSpawner.h"

#include <gtest/gtest.h>

#include "../GameTestKit.h"
#include "../SaveFixture.h"
#include "_Game/Quests/QuestLog.h"

using namespace gmtest;

namespace {

struct SpawnerLevel {
  Level level;
  engine::Ref<Squad> enemy;
  engine::Ref<SquadSpawner> spawner;
  Timeline events;

  explicit SpawnerLevel(float respawnTime = 5.f) {
    level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {}}));
    level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 10, .actions = {}}));
    level.Register(MakeRobotTemplate({.type = Robots::S01, .faction = Factions::Enemy, .health = 10, .actions = {}}));
    enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
    spawner = enemy->gameObject()->AddComponent<SquadSpawner>();
    spawner->_robots = {Robots::B01, Robots::S01};
    spawner->_respawnTime = respawnTime;
    // These handlers capture this, so a SpawnerLevel has to stay where it was built and must not
    // be copied or moved.
    enemy->Spawned.Subscribe([this] { events.Add("Spawned"); });
    enemy->RespawnedMissing.Subscribe([this] { events.Add("Refilled"); });
  }
  // Kills the enemy robots at these slots, as a fight would.
  void Kill(const std::vector<int>& slots) {
    CombatManager::InCombat = true;
    enemy->Defend();
    // All victims are looked up before the first is hit, because a death changes the squad's list.
    std::vector<Robot*> victims;
    for (int s : slots) victims.push_back(enemy->GetRobot(s));
    for (Robot* r : victims) r->Health->Damage(1000.f);
    // Only the flag is cleared. If robots survive, the caller has to call StopAttack to send the
    // squad back.
    CombatManager::InCombat = false;
  }
};

}  // namespace

TEST(SquadSpawner, StartTypeSpawnsWhenThePlayerSquadIsReady) {
  engine::Engine eng;
  SpawnerLevel s;
  eng.Step(0.02);
  // Starting the level is not enough; the spawner waits for the player's squad.
  EXPECT_FALSE(s.spawner->IsSpawned());
  EXPECT_EQ(s.enemy->Count(), 0);
  s.level.level->PlayerSquadInitialized.Raise();
  EXPECT_TRUE(s.spawner->IsSpawned());
  EXPECT_EQ(s.enemy->Count(), 2);
  EXPECT_EQ(s.enemy->GetRobot(0)->Type, Robots::B01);
  EXPECT_EQ(s.enemy->GetRobot(1)->Type, Robots::S01);
  s.level.level->PlayerSquadInitialized.Raise();
  EXPECT_EQ(s.events.Names(), (std::vector<std::string>{"Spawned"})) << "only once";
}

TEST(SquadSpawner, QuestBoundSpawnerSpawnsAtStartWhenTheSaveIsPastItsQuest) {
  struct Case {
    int saved;
    bool spawnsWithThePlayer;
  };
  // The bound quest is 2 and the saved index has to be greater: 3 spawns at once, while 2 is still
  // the current quest and -1 lies before it, so both wait.
  for (const Case c : {Case{3, true}, Case{2, false}, Case{-1, false}}) {
    engine::Engine eng;
    SaveFixture saves;
    saves.player->QuestLog.Index = c.saved;
    SpawnerLevel s;
    s.spawner->_spawnType = SquadSpawner::SpawnType::WaitForQuestIndex;
    s.spawner->_questCompleteIndex = 2;
    eng.Step(0.02);
    s.level.level->PlayerSquadInitialized.Raise();
    EXPECT_EQ(s.spawner->IsSpawned(), c.spawnsWithThePlayer) << "saved " << c.saved;
  }
}

TEST(SquadSpawner, QuestBoundSpawnerWaitsForItsQuestOrALaterOne) {
  struct Case {
    std::vector<int> completed;
    bool spawned;
  };
  // Completing 0 and 1 stays below quest 2 and spawns nothing. Completing 2 itself is enough, and
  // so is 3, even if 2 was never announced.
  const Case cases[] = {{{0, 1}, false}, {{1, 2}, true}, {{3}, true}};
  for (const Case& c : cases) {
    engine::Engine eng;
    SaveFixture saves;
    // Not past the bound quest, so the player's squad alone does not trigger the spawn and the
    // completions below decide.
    saves.player->QuestLog.Index = 2;
    SpawnerLevel s;
    auto* log = s.level.level->gameObject()->AddComponent<QuestLog>();
    s.level.level->QuestLog = log;
    s.spawner->_spawnType = SquadSpawner::SpawnType::WaitForQuestIndex;
    s.spawner->_questCompleteIndex = 2;
    eng.Step(0.02);
    s.level.level->PlayerSquadInitialized.Raise();
    EXPECT_FALSE(s.spawner->IsSpawned());
    for (int index : c.completed) log->QuestCompleted.Raise(QuestLog::QuestAdvancement{{}, 0, index});
    EXPECT_EQ(s.spawner->IsSpawned(), c.spawned) << c.completed.back();
    // For the first case this is the completion that spawns the squad at last; the other two have
    // already spawned and must ignore it. All three therefore end with one event.
    log->QuestCompleted.Raise(QuestLog::QuestAdvancement{{}, 0, 4});
    EXPECT_EQ(s.events.Names().size(), 1u) << "spawned once, then left to its respawns";
  }
}

TEST(SquadSpawner, EachDestructionRespawnsAfterTheRespawnTime) {
  engine::Engine eng;
  SpawnerLevel s(5.f);
  eng.Step(0.02);
  s.level.level->PlayerSquadInitialized.Raise();
  // The second round shows that the respawn is armed again after each destruction, not just after
  // the first.
  for (int round = 0; round < 2; ++round) {
    s.Kill({0, 1});
    ASSERT_EQ(s.enemy->Count(), 0);
    const float destroyed = engine::Time::time();
    // Together with the next wait this brackets the 5 s delay: still empty at 4.9 s, full at 5.05
    // s.
    StepUntil(eng, destroyed + 4.9f, 0.02);
    EXPECT_EQ(s.enemy->Count(), 0) << round;
    StepUntil(eng, destroyed + 5.05f, 0.02);
    EXPECT_EQ(s.enemy->Count(), 2) << round;
    EXPECT_NEAR(s.events.entries.back().first - destroyed, 5.f, 0.03f);
  }
  // A wiped squad comes back through Spawned and not through the refill event: one first spawn and
  // two respawns.
  EXPECT_EQ(s.events.Names(), (std::vector<std::string>{"Spawned", "Spawned", "Spawned"}));
}

TEST(SquadSpawner, SurvivingSquadIsRefilledOnceBackInFormation) {
  engine::Engine eng;
  SpawnerLevel s;
  eng.Step(0.02);
  s.level.level->PlayerSquadInitialized.Raise();
  s.Kill({1});
  ASSERT_EQ(s.enemy->Count(), 1);
  s.enemy->StopAttack();
  // The refill follows the squad's return, which completes about 2 s after StopAttack, and not the
  // respawn time of 5 s.
  StepUntil(eng, engine::Time::time() + 2.1f, 0.02);
  EXPECT_EQ(s.enemy->Count(), 2);
  EXPECT_EQ(s.enemy->GetRobot(1)->Type, Robots::S01);
  EXPECT_EQ(s.events.Names(), (std::vector<std::string>{"Spawned", "Refilled"}));
}

TEST(SquadSpawner, RewardSpawnerRepairsEveryPlayerRobotAtEachDestruction) {
  engine::Engine eng;
  SpawnerLevel s(1.f);
  s.spawner->_rewardWithFullRepair = true;
  eng.Step(0.02);
  s.level.SpawnPlayer({Robots::G01, Robots::G01, Robots::G01});
  s.level.level->PlayerSquadInitialized.Raise();
  for (int round = 0; round < 2; ++round) {
    CombatManager::InCombat = true;
    s.level.playerSquad->Defend();
    // One of the three robots survives, so the player's squad is never wiped out and the dead ones
    // wait for the reward.
    std::vector<Robot*> victims = {s.level.playerSquad->GetRobot(0), s.level.playerSquad->GetRobot(1)};
    for (Robot* r : victims) r->Health->Damage(1000.f);
    CombatManager::InCombat = false;
    ASSERT_EQ(s.level.inventory->GetDeadItemRobots().size(), 2u) << round;
    s.Kill({0, 1});
    // Checked without stepping the engine: the repair happens while the last enemy's death is
    // being handled.
    EXPECT_TRUE(s.level.inventory->GetDeadItemRobots().empty()) << round;
    EXPECT_EQ(s.level.playerSquad->Count(), 3) << round;
    // Waits out the 1 s respawn time so that the next round has enemies to kill.
    StepUntil(eng, engine::Time::time() + 1.1f, 0.02);
  }
}
