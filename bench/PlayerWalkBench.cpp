// The player's walk on a level of 100 wall boxes: one frame of one physics step with the walk's
// casts looking through its own capsule, beside the same walk with the capsule switched off and
// on around its step (the old way). Then the touch manager's frame with five fingers down.
#include <benchmark/benchmark.h>

#include <cmath>

#include "_Game/InputUtils/Joystick.h"
#include "_Game/Player/MoveReference.h"
#include "_Game/Player/WalkController.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputState.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "framework/TouchInput/TouchInputHandler.h"
#include "framework/TouchInput/TouchManager.h"

namespace {

constexpr double kStep = 0.02;
constexpr int kGround = 9, kWalls = 10;

// Switch the walker's capsule off before its step and on after it, as the walk once did itself.
class CapsuleOff : public engine::Behaviour {
  GM_OBJECT(CapsuleOff, engine::Behaviour)
 public:
  engine::Ref<engine::Collider> capsule;
  void FixedUpdate() override { capsule->SetEnabled(false); }
};
GM_REGISTER(CapsuleOff, "Bench.CapsuleOff") { t.ExecutionOrder(-100); }
class CapsuleOn : public engine::Behaviour {
  GM_OBJECT(CapsuleOn, engine::Behaviour)
 public:
  engine::Ref<engine::Collider> capsule;
  void FixedUpdate() override { capsule->SetEnabled(true); }
};
GM_REGISTER(CapsuleOn, "Bench.CapsuleOn") { t.ExecutionOrder(100); }

void Box(engine::Vector3 centre, engine::Vector3 size, int layer) {
  auto* go = engine::GameObject::Create("Box");
  go->transform()->SetPosition(centre);
  go->SetLayer(layer);
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
}

enum class Walk { Excluding, Toggling, Off };

void WalkLevel(benchmark::State& state, Walk mode) {
  engine::Engine eng;
  engine::GameObject::Create("MoveReference")->AddComponent<Gravelmarch::MoveReference>();
  Box({0.f, -0.5f, 0.f}, {80.f, 1.f, 80.f}, kGround);
  for (int i = 0; i < 100; ++i)
    Box({-18.f + 4.f * static_cast<float>(i % 10), 1.f, -18.f + 4.f * static_cast<float>(i / 10)}, {1.f, 2.f, 1.f},
        kWalls);
  auto* player = engine::GameObject::Create("Player");
  player->transform()->SetPosition({0.5f, 0.f, 0.5f});
  auto* cap = player->AddComponent<engine::CapsuleCollider>();
  cap->SetRadius(0.5f);
  cap->SetHeight(2.f);
  cap->SetCenter({0.f, 1.f, 0.f});
  auto* rb = player->AddComponent<engine::Rigidbody>();
  rb->SetIsKinematic(true);
  rb->SetUseGravity(false);
  auto* walk = player->AddComponent<Gravelmarch::WalkController>();
  walk->_walkMask = (1 << kGround) | (1 << kWalls);
  walk->_maxSpeed = 5.f;
  walk->_acceleration = 5.f;
  walk->SetIsEnabled(mode != Walk::Off);
  if (mode == Walk::Toggling) {
    player->AddComponent<CapsuleOff>()->capsule = cap;
    player->AddComponent<CapsuleOn>()->capsule = cap;
  }
  eng.Step(kStep);
  float a = 0.f;
  for (auto _ : state) {
    a += 0.01f;  // a slow circle that keeps meeting walls
    walk->Move({std::cos(a), std::sin(a)});
    eng.Step(kStep);
  }
  benchmark::DoNotOptimize(player->transform()->position());
}

void BM_PlayerWalkStep_QueryExclusion(benchmark::State& state) { WalkLevel(state, Walk::Excluding); }
void BM_PlayerWalkStep_CapsuleToggling(benchmark::State& state) { WalkLevel(state, Walk::Toggling); }
// The same frame with the walk switched off: what the level's step costs without the walk.
void BM_PlayerWalkStep_WalkOff(benchmark::State& state) { WalkLevel(state, Walk::Off); }
BENCHMARK(BM_PlayerWalkStep_QueryExclusion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerWalkStep_CapsuleToggling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayerWalkStep_WalkOff)->Unit(benchmark::kMicrosecond);

// Five fingers moving a little every frame.
class FiveFingers : public engine::InputBackend {
 public:
  int frame = 0;
  void Sample(engine::InputState& s) override {
    ++frame;
    for (int f = 0; f < 5; ++f) {
      const float x = 100.f + 150.f * static_cast<float>(f) + 20.f * std::sin(frame * 0.1f + f);
      s.SetTouch(f, frame == 1 ? engine::TouchPhase::Began : engine::TouchPhase::Moved, {x, 900.f});
    }
  }
};

void BM_TouchFrame_FiveFingers(benchmark::State& state) {
  using namespace CorvalleTools::TouchInput;
  engine::Engine eng;
  auto* settings = engine::Asset::Create<TouchManagerSettings>("touchManagerSettings");
  settings->MaxSimultaneousTouch = 5;
  auto* go = engine::GameObject::Create("Touch");
  go->SetActive(false);
  go->AddComponent<TouchInputHandler>()->Settings = settings;
  go->SetActive(true);
  auto* joystick = engine::GameObject::Create("Joystick")->AddComponent<InputUtils::Joystick>();
  joystick->_responseCurve = engine::AnimationCurve({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}});
  TouchManager* manager = TouchInputHandler::TOUCH_MANAGER();
  int held = 0;
  manager->OnTouchHeld.Subscribe([&](const FingerTouch&) { ++held; });
  auto& input = engine::InputModule::Get();
  input.SetBackend(std::make_unique<FiveFingers>());
  input.SampleInput();
  manager->UpdateTouch();
  for (auto _ : state) {
    input.SampleInput();
    manager->UpdateTouch();
  }
  benchmark::DoNotOptimize(held);
  state.counters["held per frame"] = benchmark::Counter(static_cast<double>(held) / (state.iterations() + 1));
}
BENCHMARK(BM_TouchFrame_FiveFingers)->Unit(benchmark::kMicrosecond);

}  // namespace
