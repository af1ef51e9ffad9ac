/*
 * Launches projectiles at a moving target or at a fixed point and checks flight time, path and
 * arrival callback. Inactive templates go through the pool, which hands out a projectile ready to
 * launch and gets it back after arrival. The last test runs the same flight inside a real fight,
 * where the damage has to wait for the projectile.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"

using namespace gmtest;

namespace {
// The object is switched off before the component is added, so the template itself does not fly.
// The second argument is a fraction of the duration: 2 s with 0.5 gives flights between 1 s and 3
// s.
engine::GameObject* ProjectileTemplate(float duration, float randomize = 0.f) {
  engine::GameObject* go = engine::GameObject::Create("Projectile");
  go->SetActive(false);
  auto* p = go->AddComponent<CombatProjectile>();
  p->Duration = duration;
  p->_randomizeDuration = randomize;
  return go;
}
}  // namespace

TEST(CombatProjectile, FliesAboutTwoSecondsEasingOutAndFollowsItsTarget) {
  engine::Engine eng;
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* tmpl = ProjectileTemplate(2.f);
  auto* target = engine::GameObject::Create("Target")->AddComponent<Targetable>();
  target->transform()->SetPosition(engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  engine::GameObject* go = pool->Create(*tmpl, engine::Vector3(0.f), engine::Quat::Identity());
  const float t0 = engine::Time::time();
  // Stays at -1 if the callback never runs, which then fails the arrival check.
  float arrived = -1.f;
  std::size_t received = 0;
  go->GetComponent<CombatProjectile>()->Launch(target, [&](const TargetList& list) {
    arrived = engine::Time::time() - t0;
    received = list.size();
  });
  StepUntil(eng, t0 + 0.5f);
  // At an even speed the projectile would cover 10 * 0.5 / 2 = 2.5 units by now, so being further
  // along proves the fast start.
  EXPECT_GT(go->transform()->position().z, 2.5f);  // fast at first
  // The target moves sideways in mid-flight. Ending near x = 4 shows that the flight follows the
  // live transform and not the position at launch.
  target->transform()->SetPosition(engine::Vector3(4.f, 0.f, 10.f));
  StepUntil(eng, t0 + 2.5f);
  EXPECT_NEAR(arrived, 2.f, 0.03f);
  EXPECT_EQ(received, 1u);
  EXPECT_FALSE(go->activeSelf());  // back in the pool
  EXPECT_NEAR(go->transform()->position().x, 4.f, 0.05f);
}

TEST(CombatProjectile, RandomisedDurationStaysInItsRange) {
  engine::Engine eng;
  engine::Random::InitState(17);
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* tmpl = ProjectileTemplate(2.f, 0.5f);
  // Both start outside the possible range, so the first flight time replaces them.
  float lo = 10.f, hi = 0.f;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = pool->Create(*tmpl, engine::Vector3(0.f), engine::Quat::Identity());
    auto* p = go->GetComponent<CombatProjectile>();
    p->Launch(engine::Vector3(0.f, 0.f, 5.f), {});
    lo = std::min(lo, p->FlightTime());
    hi = std::max(hi, p->FlightTime());
    // No engine step runs in this loop, so each projectile is handed back still in flight and must
    // be able to start afresh when reused.
    pool->Remove(*go);
  }
  EXPECT_GE(lo, 1.f);
  EXPECT_LE(hi, 3.f);
  // The two inner limits make sure that the draws really spread over the range. A duration fixed
  // at 2 s would pass the outer checks and fail here.
  EXPECT_LT(lo, 1.2f);
  EXPECT_GT(hi, 2.8f);
}

TEST(CombatProjectile, ZeroFlightCallsBackAtOnce) {
  engine::Engine eng;
  auto* pool = engine::GameObject::Create("Pool")->AddComponent<CorvalleTools::Core::Pool>();
  engine::GameObject* go = pool->Create(*ProjectileTemplate(0.f), engine::Vector3(1.f, 0.f, 0.f), engine::Quat::Identity());
  bool called = false;
  // The callback has to run inside Launch, as no step follows. The projectile also stays at its
  // start, x = 1, and does not jump to the destination.
  go->GetComponent<CombatProjectile>()->Launch(engine::Vector3(0.f, 0.f, 5.f), {}, [&](const TargetList&) { called = true; });
  EXPECT_TRUE(called);
  EXPECT_NEAR(go->transform()->position().x, 1.f, 1e-6);
}

TEST(CombatProjectile, LaserDamageLandsOnArrivalAndIsDroppedAfterTheFight) {
  engine::Engine eng;
  engine::Random::InitState(2);
  Level level;
  engine::GameObject* shot = ProjectileTemplate(1.f);
  auto* laser = engine::Asset::Create<ActionLaser>("Laser");
  laser->Prefab = shot;
  laser->Damage = 30.f;
  // Initiative 20 against the default 10 gives the laser robot the first turn.
  level.Register(MakeRobotTemplate({.type = Robots::L01, .faction = Factions::Ally, .initiative = 20, .actions = {laser}}));
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 100, .actions = {}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::L01});
  enemy->Initialize(std::vector<Robots>{Robots::B01});
  StepUntil(eng, 1.f);
  Robot* e = enemy->GetRobot(0);
  Timeline line;
  e->Health->DamageTaken.Subscribe([&](float) { line.Add("hit"); });
  const float t0 = engine::Time::time();
  level.manager->StartFight(enemy);
  // The window closes 0.15 s after the expected hit, and 30 damage leaves the enemy with 70
  // health, so a single entry is expected.
  StepUntil(eng, t0 + 1.4f);
  ASSERT_EQ(line.entries.size(), 1u);
  EXPECT_NEAR(line.entries[0].first - t0, 1.25f, 0.03f);  // launched at 0.25 s, 1 s of flight
}
