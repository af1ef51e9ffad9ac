// Frame-loop costs of the engine core: dispatch, routines, instantiate.
#include <benchmark/benchmark.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"

namespace {

// Update does no work of its own. ClobberMemory is a compiler barrier and emits no instructions,
// so what remains is the cost of reaching the call.
class Empty : public engine::Behaviour {
  GM_OBJECT(Empty, engine::Behaviour)
 public:
  void Update() override { benchmark::ClobberMemory(); }
};
GM_REGISTER(Empty, "Bench.Empty") {}

// Plain values and a reference to another object, all registered below as fields, give each copied
// component some data to carry.
class Data : public engine::Behaviour {
  GM_OBJECT(Data, engine::Behaviour)
 public:
  float a = 1, b = 2;
  int n = 3;
  engine::Ref<engine::Transform> link;
};
GM_REGISTER(Data, "Bench.Data") {
  t.Field("a", &Data::a);
  t.Field("b", &Data::b);
  t.Field("n", &Data::n);
  t.Field("link", &Data::link);
}

constexpr int kCount = 10000;

// Nothing but these behaviours is listed, so a frame is the Update pass.
void BM_UpdateDispatch10k(benchmark::State& state) {
  engine::Engine eng;
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("B")->AddComponent<Empty>();
  // The first step runs untimed, so work done once for new behaviours is not counted as dispatch.
  eng.Step(0.001);
  for (auto _ : state) {
    eng.Step(0.001);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_UpdateDispatch10k)->Unit(benchmark::kMicrosecond);

// The baseline for the dispatch benchmark: the same objects and the same Update, called directly
// without the engine's frame.
void BM_PlainVirtualLoop10k(benchmark::State& state) {
  engine::Engine eng;
  std::vector<engine::Behaviour*> all;
  for (int i = 0; i < kCount; ++i) all.push_back(engine::GameObject::Create("B")->AddComponent<Empty>());
  for (auto _ : state)
    for (auto* b : all) b->Update();
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainVirtualLoop10k)->Unit(benchmark::kMicrosecond);

// Never finishes, so the number of live routines stays at kCount however many iterations are run.
engine::Routine Forever() {
  for (;;) co_await engine::NextFrame{};
}

void BM_ResumeRoutines10k(benchmark::State& state) {
  engine::Engine eng;
  auto* host = engine::GameObject::Create("Host")->AddComponent<Empty>();
  host->SetEnabled(true);
  for (int i = 0; i < kCount; ++i) host->StartRoutine(Forever());
  for (auto _ : state) {
    eng.Step(0.001);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ResumeRoutines10k)->Unit(benchmark::kMicrosecond);

// 20 objects (a root, 19 children in two levels) with 40 components in all.
void BM_Instantiate20Objects40Components(benchmark::State& state) {
  engine::Engine eng;
  auto* root = engine::GameObject::Create("Template");
  std::vector<engine::GameObject*> all{root};
  // (i - 1) / 3 picks a parent made earlier: parts 1 to 3 hang on the root, 4 to 12 on those, and
  // 13 to 19 on parts 4 to 6.
  for (int i = 1; i < 20; ++i) all.push_back(engine::GameObject::Create("Part", all[(i - 1) / 3]->transform()));
  for (int i = 0; i < 20; ++i) {
    auto* d = all[i]->AddComponent<Data>();
    // The links form a ring, with part 19 pointing back to the root, so each stays inside the tree
    // being copied.
    d->link = all[(i + 1) % 20]->transform();
  }
  root->SetActive(false);
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    made.push_back(engine::Instantiate(*root));
    // Copies are destroyed in batches with the clock stopped. This bounds memory, keeps
    // destruction out of the result and makes the costly pause rare, once in 256 copies.
    if (made.size() == 256) {
      state.PauseTiming();
      for (auto* m : made) engine::Object::DestroyImmediate(m);
      made.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_Instantiate20Objects40Components)->Unit(benchmark::kMicrosecond);

}  // namespace
