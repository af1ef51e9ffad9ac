/*
 * Checks that a target line hides properly, that a shot waits until the line is drawn, and that
 * the two sides' lines never show at once. One test uses a view on its own; the other gives the
 * combat manager a view per side and watches both through a fight.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"

using namespace gmtest;

namespace {
TargeterView* MakeView(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* view = go->AddComponent<TargeterView>();
  view->_startPoint = engine::GameObject::Create("Start", go->transform())->transform();
  view->_endPoint = engine::GameObject::Create("End", go->transform())->transform();
  // Views start out hidden, once both end points are in place.
  go->SetActive(false);
  return view;
}
}  // namespace

TEST(TargeterView, HideOnAHiddenViewLeavesItDeactivated) {
  engine::Engine eng;
  TargeterView* view = MakeView("View");
  view->Hide();
  // Leaves time for a delayed effect of Hide to switch the object back on, which must not happen.
  eng.RunFor(0.5, 0.01);
  EXPECT_FALSE(view->IsShowing());
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST(TargeterView, TurnsWaitForTheLineAndOnlyOneShows) {
  engine::Engine eng;
  // A fixed seed makes the fight run the same way each time.
  engine::Random::InitState(4);
  Level level;
  level.manager->_showTargetView = true;
  level.manager->_targeterViewPlayer = MakeView("PlayerLine");
  level.manager->_targeterViewEnemy = MakeView("EnemyLine");
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .health = 100, .initiative = 15,
                                    .actions = {Rifle(10.f, 1)}}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 20, .actions = {Rifle(1.f, 1)}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  StepUntil(eng, 1.f);
  Timeline line;
  enemy->GetRobot(0)->Health->DamageTaken.Subscribe([&](float) { line.Add("hit"); });
  const float t0 = engine::Time::time();
  level.manager->StartFight(enemy);
  int bothShowing = 0;
  // Ends with the fight, or after 10 s so that a fight that hangs cannot block the test.
  while (CombatManager::InCombat && engine::Time::time() < t0 + 10.f) {
    eng.Step(0.01);
    // Adds 1 for each step in which both lines show, so even a single shared step fails the test.
    bothShowing += level.manager->_targeterViewPlayer->IsShowing() && level.manager->_targeterViewEnemy->IsShowing();
  }
  ASSERT_FALSE(line.entries.empty());
  // The line draws in over a third of a second of physics steps before the first shot.
  EXPECT_GT(line.entries[0].first - t0, 0.25f + 0.32f);
  // With the check above, the first hit has to fall between 0.57 s and 0.65 s after the start of
  // the fight.
  EXPECT_LT(line.entries[0].first - t0, 0.25f + 0.40f);
  EXPECT_EQ(bothShowing, 0);
  eng.RunFor(0.5, 0.01);
  EXPECT_FALSE(level.manager->_targeterViewPlayer->IsShowing());
  EXPECT_FALSE(level.manager->_targeterViewEnemy->IsShowing());
}
