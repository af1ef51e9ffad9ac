// Gameplay costs: a 6-against-6 and a 12-against-12 fight simulated headless, and a level of idle robots
// standing in formation.
#include <benchmark/benchmark.h>

#include "tests/_Game/GameTestKit.h"

namespace {

using namespace gmtest;

// One robot of each of the five kinds plus a second G01 makes six. A type added here also needs an
// entry in RegisterFighters.
const std::vector<Robots> kTypes = {Robots::G01, Robots::B01, Robots::L01, Robots::S01, Robots::R01, Robots::G01};

// Templates of both sides with the five weapon kinds and their projectiles.
void RegisterFighters(Level& level) {
  auto projectile = [](float duration) {
    engine::GameObject* go = engine::GameObject::Create("Projectile");
    go->SetActive(false);
    go->AddComponent<CombatProjectile>()->Duration = duration;
    return go;
  };
  auto* laser = engine::Asset::Create<ActionLaser>("Laser");
  laser->Prefab = projectile(0.5f);
  auto* rocket = engine::Asset::Create<ActionRocket>("Rocket");
  rocket->Prefab = projectile(1.2f);
  rocket->Damage = 40.f;
  auto* bazooka = engine::Asset::Create<ActionBazooka>("Bazooka");
  bazooka->Prefab = projectile(1.5f);
  bazooka->Targeting = CombatAction::Targetings::Aoe;
  bazooka->Damage = 25.f;
  auto* melee = engine::Asset::Create<ActionMelee>("Melee");
  const std::vector<std::pair<Robots, CombatAction*>> kinds = {
      {Robots::G01, Rifle()}, {Robots::B01, bazooka}, {Robots::L01, laser}, {Robots::S01, melee}, {Robots::R01, rocket}};
  // Two factions times five kinds registers ten templates, with equal health and weapons on both
  // sides.
  for (Factions faction : {Factions::Ally, Factions::Enemy})
    for (const auto& [type, action] : kinds)
      level.Register(MakeRobotTemplate({.type = type, .faction = faction, .health = 120, .initiative = 10,
                                        .reward = 5.f, .actions = {action}, .withBody = true}));
}

// Both sides of `types`, fought out headless from the start of the fight to its end.
void Fight(benchmark::State& state, const std::vector<Robots>& types) {
  const int size = static_cast<int>(types.size());
  double simulated = 0.0;
  int fights = 0;
  for (auto _ : state) {
    // Building the level, spawning and teardown stay off the clock; only the steps of the fight
    // itself are timed.
    state.PauseTiming();
    auto eng = std::make_unique<engine::Engine>();
    // Seeding with the fight's index makes fights differ within a run, while each call of the
    // benchmark replays the same sequence from 0.
    engine::Random::InitState(fights);
    auto level = std::make_unique<Level>(size);
    RegisterFighters(*level);
    Squad* enemy = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 12.f), size);
    eng->Step(0.02);
    level->SpawnPlayer(types);
    enemy->Initialize(types);
    // Fifty steps for the squads to settle; start is read afterwards, so this second is not
    // counted as simulated.
    eng->RunFor(1.0, 0.02);
    const float start = engine::Time::time();
    level->manager->StartFight(enemy);
    state.ResumeTiming();
    // The cap of 100000 steps, 2000 s of game time, keeps a fight that never ends from hanging the
    // benchmark.
    for (int i = 0; i < 100000 && CombatManager::InCombat; ++i) eng->Step(0.02);
    state.PauseTiming();
    simulated += engine::Time::time() - start;
    ++fights;
    // Reset by hand so that destruction falls in the paused part, the level first because it was
    // built inside the engine.
    level.reset();
    eng.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  // Mean game time per fight: 90 s over 3 fights gives 30. The max avoids dividing by zero when no
  // fight ran.
  state.counters["fight_s"] = benchmark::Counter(simulated / std::max(fights, 1));
}

void BM_SixAgainstSixFight(benchmark::State& state) { Fight(state, kTypes); }
BENCHMARK(BM_SixAgainstSixFight)->Unit(benchmark::kMillisecond);

void BM_TwelveAgainstTwelveFight(benchmark::State& state) {
  std::vector<Robots> types = kTypes;
  // Copies from kTypes, not from types itself, whose iterators could be invalidated as the vector
  // grows.
  types.insert(types.end(), kTypes.begin(), kTypes.end());
  Fight(state, types);
}
BENCHMARK(BM_TwelveAgainstTwelveFight)->Unit(benchmark::kMillisecond);

// Five squads of six robots standing in their layouts; one frame of 1/60 s with the
// physics steps it carries.
void BM_ThirtyIdleRobotsFrame(benchmark::State& state) {
  // Declared before the level so that it is destroyed after it.
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Enemy, .actions = {Rifle()}, .withBody = true}));
  for (int s = 0; s < 5; ++s) {
    Squad* squad = MakeSquad("Squad" + std::to_string(s), Factions::Enemy, engine::Vector3(10.f * s, 0.f, 0.f));
    squad->Initialize(std::vector<Robots>(6, Robots::B01));
  }
  // 300 untimed frames, so the loop below measures standing robots and not their walk into place.
  eng.RunFor(5.0, 1.0 / 60.0);  // everyone arrived
  for (auto _ : state) eng.Step(1.0 / 60.0);
  // Five squads of six, written by hand: change it together with the loop above.
  state.counters["robots"] = 30;
}
BENCHMARK(BM_ThirtyIdleRobotsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
