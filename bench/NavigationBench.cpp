// Path queries on a 100 x 100 m level through NavMesh beside the same queries made with
// raw Detour calls, and 200 agents stepping.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/detail/NavMeshData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"

using namespace engine;

namespace {

// The position is the middle of the box, not its base. A box that is not walkable serves as an
// obstacle.
void AddBox(Vector3 center, Vector3 size, bool walkable) {
  auto* go = GameObject::Create("Box");
  go->transform()->SetPosition(center);
  auto* s = go->AddComponent<NavMeshSource>();
  s->size = size;
  s->walkable = walkable;
}

// Floor with a 9 x 9 grid of 2 m pillars and a few long walls.
void BuildLevel() {
  // Centred at -0.1 with a height of 0.2, so the floor's top lies at y = 0, where the queries and
  // agents are placed.
  AddBox({0, -0.1f, 0}, {100, 0.2f, 100}, true);
  // Centres run from -35 to 45 on both axes, which gives 81 pillars standing on the floor from y =
  // 0 to 2.
  for (int i = -4; i <= 4; ++i)
    for (int j = -4; j <= 4; ++j) AddBox({i * 10.f + 5.f, 1.f, j * 10.f + 5.f}, {2, 2, 2}, false);
  // k takes -2, 0 and 2, so three walls stand at x = -30, 0 and 30, each reaching from z = -20 to
  // 40.
  for (int k = -2; k <= 2; k += 2) AddBox({k * 15.f, 1.f, 10.f}, {1, 2, 60}, false);
  // Comes last so that the mesh is built from all the boxes.
  NavMesh::Rebuild();
}

// The fixed seed gives both path benchmarks the same pairs, without which their ratio would mean
// little. A range of 48 keeps points 2 m inside the floor's edge.
std::vector<std::pair<Vector3, Vector3>> Queries(int n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> d(-48.f, 48.f);
  std::vector<std::pair<Vector3, Vector3>> out;
  for (int i = 0; i < n; ++i) out.push_back({{d(rng), 0.f, d(rng)}, {d(rng), 0.f, d(rng)}});
  return out;
}

constexpr int kQueries = 1000;

void BM_NavMeshCalculatePath1000(benchmark::State& state) {
  Engine eng;
  BuildLevel();
  const auto queries = Queries(kQueries);
  NavMeshPath path;
  for (auto _ : state) {
    for (const auto& [from, to] : queries) {
      NavMesh::CalculatePath(from, to, path);
      benchmark::DoNotOptimize(path.corners().data());
    }
  }
}
BENCHMARK(BM_NavMeshCalculatePath1000)->Unit(benchmark::kMillisecond);

// The same work with Detour alone: nearest polygons, polygon path, partial end, corners.
void BM_DetourRawPath1000(benchmark::State& state) {
  Engine eng;
  BuildLevel();
  const auto queries = Queries(kQueries);
  // Needs BuildLevel first, since the mesh data is dereferenced here.
  NavMeshData& data = *NavigationModule::Get().data();
  dtNavMeshQuery& q = data.query();
  const dtQueryFilter& filter = data.filter();
  const Vector3 ext = NavigationModule::Get().settings().searchExtents;
  // Both buffers are allocated once, outside the timed loop; a corner takes three floats.
  std::vector<dtPolyRef> polys(NavMeshData::kMaxPathPolygons);
  std::vector<float> corners(3 * NavMeshData::kMaxCorners);
  for (auto _ : state) {
    for (const auto& [from, to] : queries) {
      dtPolyRef s = 0, e = 0;
      float sp[3], ep[3];
      // Detour reads three floats from each pointer, so this relies on x, y and z lying next to
      // each other in Vector3.
      q.findNearestPoly(&from.x, &ext.x, &filter, &s, sp);
      q.findNearestPoly(&to.x, &ext.x, &filter, &e, ep);
      // Detour leaves the reference at 0 when no polygon lies within the search extents.
      if (!s || !e) continue;
      int n = 0;
      q.findPath(s, e, sp, ep, &filter, polys.data(), &n, NavMeshData::kMaxPathPolygons);
      if (n == 0) continue;
      // When the goal cannot be reached, Detour's path ends at the polygon nearest to it. The end
      // point is then moved onto that polygon so the corners stay within the path.
      if (polys[n - 1] != e) q.closestPointOnPoly(polys[n - 1], ep, ep, nullptr);
      int nc = 0;
      q.findStraightPath(sp, ep, polys.data(), n, corners.data(), nullptr, nullptr, &nc, NavMeshData::kMaxCorners);
      benchmark::DoNotOptimize(corners.data());
    }
  }
}
BENCHMARK(BM_DetourRawPath1000)->Unit(benchmark::kMillisecond);

void BM_NavMeshAgents200Step(benchmark::State& state) {
  Engine eng;
  BuildLevel();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> d(-45.f, 45.f);
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 200; ++i) {
    auto* go = GameObject::Create("Agent");
    go->transform()->SetPosition({d(rng), 0.f, d(rng)});
    agents.push_back(go->AddComponent<NavMeshAgent>());
    agents.back()->SetDestination({d(rng), 0.f, d(rng)});
  }
  NavigationModule& module = NavigationModule::Get();
  std::size_t frame = 0;
  for (auto _ : state) {
    // Calls the navigation module directly instead of stepping the engine, so other per-frame work
    // stays out of the figure.
    module.PreUpdate(1.0 / 60.0);
    // Keep everyone walking: one agent a frame gets a new goal.
    NavMeshAgent* a = agents[frame++ % agents.size()];
    // With 200 agents each one is looked at every 200 frames, about 3.3 s, and gets a new goal
    // only if it has no path or is within 1 m of its end.
    if (!a->hasPath() || a->remainingDistance() < 1.f) a->SetDestination({d(rng), 0.f, d(rng)});
  }
  state.counters["agents"] = static_cast<double>(module.agentCount());
}
BENCHMARK(BM_NavMeshAgents200Step)->Unit(benchmark::kMicrosecond);

}  // namespace
