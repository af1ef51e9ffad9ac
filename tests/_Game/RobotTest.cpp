/*
 * Checks single robots in small levels: the wait before moving, hostility, healing, death, facing
 * and speed. Robots come from registered templates through a squad, and time passes only when a
 * test steps the engine. Tests that deal damage set the shared CombatManager::InCombat flag just
 * around the hit and clear it afterwards, so that it does not carry over.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "GameTestKit.h"

using namespace gmtest;

TEST(Robot, PlayersWaitBeforeMovingEnemiesMoveAtOnce) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  Robot* p = level.playerSquad->GetRobot(0);
  Robot* e = enemy->GetRobot(0);
  EXPECT_TRUE(p->MoveController()->Paused);
  EXPECT_FALSE(e->MoveController()->Paused);
  // Times are measured from the spawn. The player's robot must still be paused at 0.74 s and free
  // at 0.76 s, which pins the wait between the two.
  const float t0 = engine::Time::time();
  StepUntil(eng, t0 + 0.74f);
  EXPECT_TRUE(p->MoveController()->Paused);
  StepUntil(eng, t0 + 0.76f);
  EXPECT_FALSE(p->MoveController()->Paused);
}

TEST(Robot, HostileAndPassiveGuards) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  Robot* r = enemy->GetRobot(0);
  r->SetPassive();
  EXPECT_FALSE(r->IsHostile);
  r->SetHostile();
  EXPECT_TRUE(r->IsHostile);
  EXPECT_TRUE(r->Targeting->CanTarget());
  // A second call in a row must change nothing.
  r->SetHostile();
  EXPECT_TRUE(r->IsHostile);
  CombatManager::InCombat = true;
  r->Health->Damage(1000.f);
  CombatManager::InCombat = false;
  EXPECT_FALSE(r->IsHostile);
  EXPECT_FALSE(r->Targetable->IsTargetable());
  // The robot is dead by now, so it can no longer be made hostile.
  r->SetHostile();
  EXPECT_FALSE(r->IsHostile);
  int cleaned = 0;
  r->Cleaned.Subscribe([&](Robot*) { ++cleaned; });
  r->Clean();
  EXPECT_EQ(cleaned, 1);
}

TEST(Robot, InstantHealAfterDelayAndCancelledByANewFight) {
  struct Case {
    float newFightAt;  // after the end of the first; negative: none
    float expectedHealth;
  };
  // The heal is due 2 s after the fight. With no new fight, health is back at 100; a fight at 1 s
  // cancels the heal and leaves 50; one at 3 s comes too late to matter.
  const std::vector<Case> cases = {{-1.f, 100.f}, {1.f, 50.f}, {3.f, 100.f}};
  for (const Case& c : cases) {
    engine::Engine eng;
    Level level;
    level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy,
                                      .regeneration = Regenerations::Instant, .regenerationDelay = 2.f}));
    Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
    squad->Initialize(std::vector<Robots>{Robots::B01});
    Robot* r = squad->GetRobot(0);
    r->SetHostile();
    CombatManager::InCombat = true;
    r->Health->Damage(50.f);
    CombatManager::InCombat = false;
    const float t0 = engine::Time::time();
    r->SetPassive();
    if (c.newFightAt >= 0.f) {
      StepUntil(eng, t0 + c.newFightAt);
      r->SetHostile();
    }
    // Well past the delay in all cases, so a health of 50 means cancelled, not late.
    StepUntil(eng, t0 + 4.5f);
    EXPECT_FLOAT_EQ(r->Health->Value, c.expectedHealth) << c.newFightAt;
  }
}

TEST(Robot, PooledBodyDiesOncePerLife) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .reward = 3.f}));
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  squad->Initialize(std::vector<Robots>{Robots::B01});
  Robot* r = squad->GetRobot(0);
  // Switching the body off and on imitates a trip through the pool. If that subscribed the robot
  // to its health twice, one death would be counted twice and pay 6 metal instead of 3.
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  int died = 0;
  r->Died.Subscribe([&](Robot*) { ++died; });
  CombatManager::InCombat = true;
  r->Health->Damage(1000.f);
  CombatManager::InCombat = false;
  EXPECT_EQ(died, 1);
  EXPECT_FLOAT_EQ(level.currency->Metal(), 3.f);
}

TEST(Robot, FacingTurnsTowardTheTargetInFight) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy}));
  Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f));
  squad->Initialize(std::vector<Robots>{Robots::B01});
  Robot* r = squad->GetRobot(0);
  eng.RunFor(2.0, 0.01);
  auto* target = engine::GameObject::Create("Target")->AddComponent<Targetable>();
  // The target is placed 10 units along x from where the robot stands after two seconds, so the
  // direction to face is exactly the x axis.
  target->transform()->SetPosition(r->transform()->position() + engine::Vector3(10.f, 0.f, 0.f));
  r->SetHostile();
  r->Targeting->ForceTarget(target);
  eng.RunFor(2.0, 0.01);
  // The dot product of two unit vectors is 1 only when they point the same way.
  EXPECT_NEAR(engine::Vec::Dot(r->transform()->forward(), engine::Vector3(1.f, 0.f, 0.f)), 1.f, 1e-3);
}

TEST(Robot, SpeedPercentWithoutMaximumSpeedIsZero) {
  engine::Engine eng;
  auto* go = engine::GameObject::Create("Mover");
  auto* move = go->AddComponent<SimpleMoveController>();
  auto* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition(engine::Vector3(0.f, 0.f, 5.f));
  move->Target = target->transform();
  // A maximum of 0 would make the percentage 0 / 0, which is NaN. With 4, the mover covers at most
  // 0.8 of the 5 units in 0.2 s, so it is still under way and the percentage is not zero.
  for (float max : {0.f, 4.f}) {
    move->_maxSpeed = max;
    eng.RunFor(0.2, 0.02);
    const float percent = move->SpeedPercent();
    EXPECT_FALSE(std::isnan(percent)) << max;
    EXPECT_EQ(percent == 0.f, max == 0.f) << max;
  }
}
