/*
 * Times two kinds of motion work: rebuilding a smoothed guide line from its control points, and
 * stepping a thousand move routines at once. Each benchmark sets up its own engine and scene
 * before the loop, so only the rebuild or the step is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/render/Polyline.h"
#include "engine/runtime/Engine.h"
#include "motion/Curve/PolylineCurve.h"
#include "motion/QxTools/TransformTool.h"

namespace {

// Adds no behaviour of its own; it exists because routines are started on a component.
class BenchHost : public engine::Behaviour {
  GM_OBJECT(BenchHost, engine::Behaviour)
};
GM_REGISTER(BenchHost, "Bench.Motion.Host") {}

// The CurvePoint is added last, when both of its handle children are already in place.
Curve::CurvePoint* Point(engine::Transform* parent, engine::Vector3 pos) {
  auto* go = engine::GameObject::Create("P", parent);
  go->transform()->SetLocalPosition(pos);
  auto* a = engine::GameObject::Create("HandleA", go->transform());
  a->transform()->SetLocalPosition({1, 1, 0});
  a->AddComponent<Curve::CurveHandle>();
  auto* b = engine::GameObject::Create("HandleB", go->transform());
  b->transform()->SetLocalPosition({-1, -1, 0});
  b->AddComponent<Curve::CurveHandle>();
  return go->AddComponent<Curve::CurvePoint>();
}

// A 10-point guide line at full smoothness: 9 segments of 100 samples.
void BM_PolylineRebuild(benchmark::State& state) {
  engine::Engine eng;
  auto* root = engine::GameObject::Create("Line");
  // Kept inactive until the points, both ends and the smoothness are set, so the curve is not
  // switched on half configured.
  root->SetActive(false);
  root->AddComponent<engine::Polyline>()->geometry = engine::PolylineGeometry::Volumetric3D;
  auto* curve = root->AddComponent<Curve::PolylineCurve>();
  for (int i = 0; i < 10; ++i) curve->_points.emplace_back(Point(root->transform(), {3.f * i, 0, 0}));
  curve->_start = curve->_points.front();
  curve->_end = curve->_points.back();
  curve->_smoothness = 1.f;
  root->SetActive(true);
  for (auto _ : state) {
    curve->RefreshCurve(true);
    benchmark::DoNotOptimize(curve->Polyline()->points.data());
  }
  state.counters["samples"] = curve->pointsCount();
}
BENCHMARK(BM_PolylineRebuild)->Unit(benchmark::kMicrosecond);

// One frame (one physics step) with 1,000 running move tweens.
void BM_TweenStep1000(benchmark::State& state) {
  engine::Engine eng;
  auto* host = engine::GameObject::Create("Host")->AddComponent<BenchHost>();
  std::vector<engine::Transform*> movers;
  for (int i = 0; i < 1000; ++i) movers.push_back(engine::GameObject::Create("M")->transform());
  // A duration of 1e6 s would take 50 million steps of 0.02 s, so no routine finishes during the
  // measurement and the load stays at 1,000.
  for (auto* t : movers)
    host->StartRoutine(QxTools::TransformTool::MoveToInTime(t, engine::Vector3(10, 0, 0), engine::Space::World, 1e6f,
                                                            QxTools::CurveTool::ECurve::Ease));
  for (auto _ : state) eng.Step(0.02);
}
BENCHMARK(BM_TweenStep1000)->Unit(benchmark::kMicrosecond);

}  // namespace
