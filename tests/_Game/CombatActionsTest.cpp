/*
 * Checks when combat actions send their records, whom they target and when a turn ends. Host plays
 * a single action the way a turn does, first its playing part and then its cooldown, while Records
 * notes the time and mode of each record. The targeting test instead runs a whole fight and
 * listens to the robot's Custom event. Times are taken relative to a start time read just before
 * the run, since the engine clock has already advanced.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "engine/core/Debug.h"

using namespace gmtest;

namespace {
// The receiver keeps a pointer to this object, so it must outlive the routine that sends to it.
struct Records {
  Timeline line;
  CombatAction::Receiver receiver() {
    return [this](const CustomData& d) { line.Add("mode " + std::to_string(static_cast<int>(d.Mode))); };
  }
};

// A routine host for running an action as the turn loop does.
class Host : public engine::Behaviour {
  GM_OBJECT(Host, engine::Behaviour)
 public:
  // Targets and receiver are taken by value, so the suspended routine owns them. The action and
  // endedAt are plain pointers and must stay valid until it finishes.
  engine::Routine Run(const CombatAction* a, TargetList targets, CombatAction::Receiver r, float* endedAt) {
    const float t0 = engine::Time::time();
    co_await a->Playing(std::move(targets), std::move(r), 0);
    co_await a->Cooldowning();
    *endedAt = engine::Time::time() - t0;
  }
};
GM_REGISTER(Host, "Tests.Host") {}
}  // namespace

TEST(CombatActions, RifleAndMeleeTimings) {
  struct Case {
    std::string kind;
    std::vector<std::pair<float, int>> records;  // time, mode
    float end;
  };
  // The end is the last record plus the closing wait. Rifle shots are 0.2 s apart, followed by 1
  // s: 0.4 + 1 = 1.4. Melee opens with mode 5, hits from 0.25 s on at 0.2 s intervals and sends
  // mode 6 at 0.85 s; 1.25 s more gives 2.1. Without hits, mode 6 moves up to 0.25 s and the end
  // to 1.5.
  const std::vector<Case> cases = {
      {"rifle", {{0.f, 1}, {0.2f, 1}, {0.4f, 1}}, 1.4f},
      {"rifle1", {{0.f, 1}}, 1.f},
      {"melee", {{0.f, 5}, {0.25f, 1}, {0.45f, 1}, {0.65f, 1}, {0.85f, 6}}, 2.1f},
      {"melee0", {{0.f, 5}, {0.25f, 6}}, 1.5f},
  };
  for (const Case& c : cases) {
    engine::Engine eng;
    eng.Step(0.01);
    CombatAction* action = nullptr;
    if (c.kind == "rifle") action = Rifle();
    if (c.kind == "rifle1") action = Rifle(10.f, 1);
    if (c.kind == "melee" || c.kind == "melee0") {
      auto* m = engine::Asset::Create<ActionMelee>("Melee");
      if (c.kind == "melee0") m->Hits = 0;
      action = m;
    }
    Records rec;
    // Stays negative if the routine never finishes, so the check on the end time fails.
    float endedAt = -1.f;
    Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    const float t0 = engine::Time::time();
    host->StartRoutine(host->Run(action, {}, rec.receiver(), &endedAt));
    // Longer than the slowest case, 2.1 s, and in steps of 0.01 s, of which every expected time is
    // a multiple.
    eng.RunFor(3.0, 0.01);
    // Asserted, because the loop below indexes both lists by the same count.
    ASSERT_EQ(rec.line.entries.size(), c.records.size()) << c.kind;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_NEAR(rec.line.entries[i].first - t0, c.records[i].first, 1e-3) << c.kind << i;
      EXPECT_EQ(rec.line.entries[i].second, "mode " + std::to_string(c.records[i].second)) << c.kind << i;
    }
    EXPECT_NEAR(endedAt, c.end, 1e-3) << c.kind;
  }
}

TEST(CombatActions, ProjectileActionsSendOneRecordAndWaitTheFlight) {
  engine::Engine eng;
  eng.Step(0.01);
  engine::GameObject* projectile = engine::GameObject::Create("Laser");
  projectile->SetActive(false);
  // The flight is part of the turn: 0.5 s of flight and 1 s of cooldown give the expected end of
  // 1.5 s.
  projectile->AddComponent<CombatProjectile>()->Duration = 0.5f;
  auto* laser = engine::Asset::Create<ActionLaser>("Laser");
  laser->Prefab = projectile;
  auto* bazooka = engine::Asset::Create<ActionBazooka>("Bazooka");
  bazooka->Prefab = projectile;
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  Records rec;
  float endedAt = -1.f;
  host->StartRoutine(host->Run(laser, {}, rec.receiver(), &endedAt));
  eng.RunFor(2.0, 0.01);
  EXPECT_EQ(rec.line.Names(), std::vector<std::string>{"mode 3"});
  EXPECT_NEAR(endedAt, 1.5f, 1e-3);
  // An area shot with nobody to hit sends nothing.
  Records none;
  host->StartRoutine(host->Run(bazooka, {}, none.receiver(), &endedAt));
  eng.RunFor(2.0, 0.01);
  EXPECT_TRUE(none.line.entries.empty());
}

TEST(CombatActions, ComplexTargetingsInAFight) {
  engine::Engine eng;
  // A fixed seed makes the random choices the same on every run.
  engine::Random::InitState(9);
  Level level;
  auto* aoe = Rifle(5.f, 1);
  // The two actions fire one shot each and differ in targeting and damage, so each record can be
  // told from the other.
  aoe->Targeting = CombatAction::Targetings::Aoe;
  auto* change = Rifle(1.f, 1);
  change->Targeting = CombatAction::Targetings::Change;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .initiative = 20,
                                    .actions = {aoe, change}}));
  // The enemies have no actions, so the health checked below changes only through the player's
  // shots.
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .health = 100, .actions = {}}));
  Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01, Robots::B01, Robots::B01});
  StepUntil(eng, 1.f);
  std::vector<CustomData> seen;
  Robot* p1 = level.playerSquad->GetRobot(0);
  // Subscribed before the fight starts, because the first record is sent as soon as the turn
  // begins. Each record is copied, to be inspected later.
  p1->Combat->Custom.Subscribe([&](const CustomData& d) { seen.push_back(d); });
  const float t0 = engine::Time::time();
  level.manager->StartFight(enemy);
  // One shot and its cooldown take 1 s, so 0.3 s covers only the first action and 1.3 s also
  // reaches the second.
  StepUntil(eng, t0 + 0.3f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Targets.size(), 3u);  // every targetable enemy
  // Each of the three takes the full 5 damage, 100 - 5 = 95; it is not shared out between them.
  for (Robot* e : enemy->GetAliveRobots()) EXPECT_FLOAT_EQ(e->Health->Value, 95.f);
  // Remembered before the second action, to show that its own choice of target doesn't replace the
  // robot's.
  Targetable* own = p1->Targeting->Target();
  StepUntil(eng, t0 + 1.3f);
  ASSERT_EQ(seen.size(), 2u);
  ASSERT_EQ(seen[1].Targets.size(), 1u);
  EXPECT_EQ(p1->Targeting->Target(), own);  // a fresh choice for that action only
}

TEST(CombatActions, EmptyLoopEndsTheTurnAtOnce) {
  engine::Engine eng;
  engine::GameObject* go = engine::GameObject::Create("Robot");
  auto* combat = go->AddComponent<Combat>();
  auto* targeting = go->AddComponent<Targeting>();
  // Wired by hand, before the first frame is stepped.
  combat->_targeting = targeting;
  eng.Step(0.01);
  Targetable* t = engine::GameObject::Create("T")->AddComponent<Targetable>();
  targeting->ForceTarget(t);
  // A forced target alone is not enough for HasTarget; this combat was given no actions.
  EXPECT_FALSE(combat->HasTarget());
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  engine::RoutineHandle h = host->StartRoutine(combat->Attacking());
  // No frame is stepped after StartRoutine, so Attacking must have run to its end within that
  // call.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(combat->IsAttacking());
}
