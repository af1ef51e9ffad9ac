/*
 * Checks how a fight starts, in what order robots take turns, who gets aimed at, and what is left
 * once the manager is destroyed. The turn order test calls the static OrderedRobots on bare
 * robots; the others build a Level, register templates, fill the squads and then step the engine
 * clock. A fight begins with StartFight, but first targets arrive only after a short delay, so the
 * tests advance game time before they look at targeting. CombatManager::InCombat belongs to the
 * class rather than to one manager, which is why it is read without an instance.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "engine/core/Debug.h"

using namespace gmtest;

namespace {

// A bare robot for turn-order tables: name "P1", "E2"..., faction from the first letter.
Robot* Bare(const std::string& name, int initiative) {
  // Only the faction and the initiative are filled in. Health, Targeting and the other links a
  // template robot has stay unset, so such a robot suits OrderedRobots but not a real fight.
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* robot = go->AddComponent<Robot>();
  // Any name that does not begin with P becomes an enemy. An empty name is not expected here.
  robot->Faction = name[0] == 'P' ? Factions::Ally : Factions::Enemy;
  auto* attributes = engine::Asset::Create<RobotAttributes>(name);
  attributes->Initiative = initiative;
  robot->Attributes = attributes;
  return robot;
}

// Sorts the robots in place and joins their names with single spaces, so a whole turn order
// compares as one string. The names must be unique within a case for the result to be readable.
std::string Order(const std::vector<std::pair<std::string, int>>& robots) {
  std::vector<engine::Ref<Robot>> list;
  for (const auto& [name, initiative] : robots) list.emplace_back(Bare(name, initiative));
  CombatManager::OrderedRobots(list);
  std::string out;
  for (const auto& r : list) out += (out.empty() ? "" : " ") + r->gameObject()->name();
  return out;
}

}  // namespace

// Higher initiative goes first, and a tie goes to the side that did not act last. With P1 at 15
// and P2 and E1 at 10, P1 opens, so E1 comes before P2 in the tie. When one side runs out, the
// rest of the other follows in list order, as in P1 E1 P2 P3.
TEST(CombatManager, TurnOrderByInitiativeWithFactionInterleave) {
  engine::Engine eng;
  struct Case {
    std::vector<std::pair<std::string, int>> robots;
    std::string expected;
  };
  // The last row carries the alternation across two initiative groups: the 12s give P1 E1 P2, and
  // because a player acted last, the 8s open with E2 and continue P3 E3.
  const std::vector<Case> cases = {
      {{{"P1", 10}}, "P1"},
      {{{"P1", 10}, {"P2", 10}, {"P3", 10}, {"E1", 10}, {"E2", 10}, {"E3", 10}}, "P1 E1 P2 E2 P3 E3"},
      {{{"P1", 15}, {"P2", 10}, {"E1", 10}}, "P1 E1 P2"},
      {{{"P1", 10}, {"E1", 20}}, "E1 P1"},
      {{{"P1", 10}, {"P2", 10}, {"E1", 12}}, "E1 P1 P2"},
      {{{"P1", 10}, {"P2", 10}, {"E1", 10}}, "P1 E1 P2"},
      {{{"P1", 5}, {"P2", 10}, {"E1", 10}, {"E2", 5}}, "P2 E1 P1 E2"},
      {{{"P1", 10}, {"P2", 10}, {"P3", 10}, {"E1", 10}}, "P1 E1 P2 P3"},
      {{{"P1", 12}, {"P2", 12}, {"E1", 12}, {"E2", 8}, {"E3", 8}, {"P3", 8}}, "P1 E1 P2 E2 P3 E3"},
  };
  for (const Case& c : cases) EXPECT_EQ(Order(c.robots), c.expected);
}

// With 5 targeters on 2 targets the whole share is 5 / 2 = 2 per target, and the fifth wraps round
// to the first one, which gives counts of 3 and 2. With 3 on 5 the counts are 1, 1, 1, 0, 0.
TEST(CombatManager, FirstTargetsPairPerTargetersAndWrap) {
  // 5 targeters on 2 targets: T1 T1 T2 T2 T1; 3 on 5: T1 T2 T3; 2 on 2: T1 T2.
  struct Case {
    int targeters, targets;
    std::vector<int> expected;  // per targeter (in shuffled order), index into shuffled targets
  };
  const std::vector<Case> cases = {{5, 2, {0, 0, 1, 1, 0}}, {3, 5, {0, 1, 2}}, {2, 2, {0, 1}}, {1, 3, {0}}};
  for (const Case& c : cases) {
    // A new engine per case keeps robots and game time of one case out of the next. It is declared
    // before the Level, so it is also destroyed after it.
    engine::Engine eng;
    // The fixed seed makes the shuffles the same on every run.
    engine::Random::InitState(5);
    Level level;
    level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {Rifle()}}));
    // The enemies get no actions, so they cannot hurt the targeters while the counts are taken.
    level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .actions = {}}));
    Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
    eng.Step(0.01);
    level.SpawnPlayer(std::vector<Robots>(static_cast<std::size_t>(c.targeters), Robots::G01));
    enemy->Initialize(std::vector<Robots>(static_cast<std::size_t>(c.targets), Robots::B01));
    StepUntil(eng, 1.f);
    level.manager->StartFight(enemy);
    // First targets are handed out about 0.25 s into the fight, so 0.26 s is just late enough to
    // see them.
    StepUntil(eng, engine::Time::time() + 0.26f);
    // Counts per target tell the pairing whatever the shuffle.
    std::vector<int> counts;
    for (Targetable* t : enemy->GetTargetableRobots()) counts.push_back(t->TargetedByCount);
    std::vector<int> expectedCounts(static_cast<std::size_t>(c.targets), 0);
    for (int e : c.expected) expectedCounts[static_cast<std::size_t>(e)]++;
    // The shuffle decides which robot is the first target, so both lists are sorted and only the
    // spread of counts is compared.
    std::sort(counts.begin(), counts.end());
    std::sort(expectedCounts.begin(), expectedCounts.end());
    EXPECT_EQ(counts, expectedCounts) << c.targeters << " on " << c.targets;
    for (Robot* r : level.playerSquad->GetAliveRobots()) EXPECT_TRUE(r->Targeting->HasTarget());
  }
}

// Three starts must be refused: with no player robot, with an enemy squad that has no robots, and
// while a fight is already running. The event counter shows that only the one valid start raised
// CombatStarted.
TEST(CombatManager, RefusedStartsChangeNothing) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {Rifle()}}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .actions = {Rifle()}}));
  Squad* empty = MakeSquad("Empty", Factions::Enemy, engine::Vector3(0.f, 0.f, 5.f));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  int started = 0;
  level.manager->CombatStarted.Subscribe([&] { ++started; });
  eng.Step(0.01);
  level.manager->StartFight(enemy);  // the player has no robot yet
  EXPECT_FALSE(CombatManager::InCombat);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  level.manager->StartFight(empty);
  EXPECT_FALSE(CombatManager::InCombat);
  level.manager->StartFight(enemy);
  EXPECT_TRUE(CombatManager::InCombat);
  // InCombat would be true after this call either way, so the counter is what tells a refused
  // start from a second one.
  level.manager->StartFight(enemy);
  EXPECT_EQ(started, 1);
}

// The manager is destroyed right after the start, before first targets are due. The flag has to be
// cleared by the manager's own teardown, since a static value does not go away with the object.
TEST(CombatManager, DestroyedManagerClearsTheFightFlag) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {Rifle()}}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .actions = {Rifle()}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  level.manager->StartFight(enemy);
  ASSERT_TRUE(CombatManager::InCombat);
  engine::Object::Destroy(level.manager->gameObject());
  // The flag is read one step after Destroy, which leaves the engine a frame to carry out the
  // removal.
  eng.Step(0.01);
  EXPECT_FALSE(CombatManager::InCombat);
  // The first-targets call went with its owner: nothing runs later.
  StepUntil(eng, engine::Time::time() + 1.f);
  EXPECT_FALSE(level.playerSquad->GetRobot(0)->Targeting->HasTarget());
}

// No StartFight is called, so a robot with a working rifle must still get a null target and an
// empty area list instead of a failure.
TEST(CombatManager, QueriesOutsideAFightGiveNothing) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {Rifle()}}));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  Robot* p1 = level.playerSquad->GetRobot(0);
  EXPECT_EQ(level.manager->GetTarget(*p1), nullptr);
  EXPECT_TRUE(level.manager->GetAoeTargets(*p1).empty());
}

TEST(CombatManager, EnemiesRetargetEveryTurnPlayersKeepTheirs) {
  engine::Engine eng;
  engine::Random::InitState(1);
  Level level;
  // One shot of 1 damage against 1000 health keeps both squads complete for the ten seconds
  // watched, so no target changes because its robot died.
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .health = 1000, .actions = {Rifle(1.f, 1)}}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 1000, .actions = {Rifle(1.f, 1)}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01, Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01, Robots::B01});
  StepUntil(eng, 1.f);
  level.manager->StartFight(enemy);
  Robot* p1 = level.playerSquad->GetRobot(0);
  Robot* e1 = enemy->GetRobot(0);
  StepUntil(eng, engine::Time::time() + 0.3f);
  // Read 0.3 s into the fight, when first targets exist. The subscription below also comes after
  // them, so enemyChanges counts only later choices.
  Targetable* playerTarget = p1->Targeting->Target();
  int enemyChanges = 0;
  e1->Targeting->NewTarget.Subscribe([&](Targetable*) { ++enemyChanges; });
  // P1 took 1 damage less than P2 after a few turns: the enemies aim at the healthiest.
  StepUntil(eng, engine::Time::time() + 10.f);
  EXPECT_EQ(p1->Targeting->Target(), playerTarget);
  EXPECT_GT(enemyChanges, 0);
}
