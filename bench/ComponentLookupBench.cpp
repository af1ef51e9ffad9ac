// Component lookups on an object of eight components, against the least a lookup can do: a
// loop comparing each component's type id with the one wanted. Both run in the same
// benchmark, side by side, so the ratio holds on a noisy machine.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Disc.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Polyline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The baseline: exact type ids, no base classes.
__attribute__((noinline)) Component* FindById(const GameObject& go, const TypeInfo* id) {
  for (auto& c : go.components())
    if (&c->componentType() == id) return c.get();
  return nullptr;
}

template <class T>
__attribute__((noinline)) T* Lookup(const GameObject& go) {
  return go.GetComponent<T>();
}

template <class T>
void LookupVersusIdLoop(benchmark::State& state) {
  Engine eng;
  GameObject* go = GameObject::Create("Eight");  // the Transform, then seven more
  go->AddComponent<MeshRenderer>();
  go->AddComponent<Polyline>();
  go->AddComponent<ParticleSystem>();
  go->AddComponent<CanvasGroup>();
  go->AddComponent<Camera>();
  go->AddComponent<Disc>();
  go->AddComponent<Canvas>();
  if (go->components().size() != 8) state.SkipWithError("not eight components");
  const TypeInfo* id = &T::StaticType();
  constexpr int kBatch = 1000;
  double lookupNs = 0, loopNs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(Lookup<T>(*go));
    const auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(FindById(*go, id));
    const auto t2 = Clock::now();
    lookupNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    loopNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations()) * kBatch;
  state.counters["lookup_ns"] = lookupNs / n;
  state.counters["id_loop_ns"] = loopNs / n;
  state.counters["ratio"] = loopNs > 0 ? lookupNs / loopNs : 0;
}
// The last of the eight, and one that is not there (both walk all eight).
BENCHMARK_TEMPLATE(LookupVersusIdLoop, Canvas)->Name("BM_GetComponentOf8_Last");
BENCHMARK_TEMPLATE(LookupVersusIdLoop, Text)->Name("BM_GetComponentOf8_Missing");

}  // namespace
