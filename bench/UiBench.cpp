// UI costs per frame: hit testing touches, and the layout pass plus draw-order refresh.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiModule.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

RectTransform* Ui(const char* name, engine::Transform* parent) {
  return static_cast<RectTransform*>(engine::CreateUiObject(name, parent)->transform());
}

engine::Canvas* MakeCanvas() {
  auto* go = engine::CreateUiObject("Canvas");
  auto* canvas = go->AddComponent<engine::Canvas>();
  go->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

// 500 raycast targets in a 20 x 25 grid of 50-pixel cells over the 1080 x 1920 screen;
// ten touches a frame at spread positions, most over a target.
void BM_HitTest10TouchesOver500Targets(benchmark::State& state) {
  engine::Engine eng;
  engine::Canvas* canvas = MakeCanvas();
  for (int i = 0; i < 500; ++i) {
    RectTransform* rt = Ui("Target", canvas->transform());
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({0.f, 0.f});
    rt->SetSizeDelta({45.f, 45.f});
    rt->SetAnchoredPosition({25.f + 50.f * (i % 20), 25.f + 75.f * (i / 20)});
    rt->gameObject()->AddComponent<engine::Image>();
  }
  eng.Step(1.0 / 60.0);
  std::vector<Vector2> touches;
  for (int i = 0; i < 10; ++i) touches.push_back({37.f + 101.f * i, 100.f + 173.f * i});
  int hits = 0;
  for (auto _ : state) {
    // As the input module does once a frame: the canvases in order, then each pointer.
    const auto canvases = engine::UiModule::Get().RootCanvasesInDrawOrder();
    for (engine::Canvas* c : canvases) c->drawOrder();
    for (const Vector2& p : touches) {
      engine::RaycastResult hit;
      hits += engine::EventSystem::RaycastTopmost(p, hit, canvases, false) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTest10TouchesOver500Targets)->Unit(benchmark::kMicrosecond);

// The whole frame of the event system routing ten held fingers over the same targets.
void BM_PointerRouting10FingersOver500Targets(benchmark::State& state) {
  engine::Engine eng;
  engine::Canvas* canvas = MakeCanvas();
  for (int i = 0; i < 500; ++i) {
    RectTransform* rt = Ui("Target", canvas->transform());
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({0.f, 0.f});
    rt->SetSizeDelta({45.f, 45.f});
    rt->SetAnchoredPosition({25.f + 50.f * (i % 20), 25.f + 75.f * (i / 20)});
    rt->gameObject()->AddComponent<engine::Image>();
  }
  auto* esGo = engine::GameObject::Create("EventSystem");
  auto* es = esGo->AddComponent<engine::EventSystem>();
  auto* module = esGo->AddComponent<engine::StandaloneInputModule>();
  auto& input = engine::ScriptedInput::Get();
  for (int i = 0; i < 10; ++i) input.Press(i, {37.f + 101.f * i, 100.f + 173.f * i});
  eng.Step(1.0 / 60.0);
  es->SetEnabled(false);  // the benchmark drives the module itself
  for (auto _ : state) module->Process();
}
BENCHMARK(BM_PointerRouting10FingersOver500Targets)->Unit(benchmark::kMicrosecond);

// 300 elements under one canvas: a vertical layout group of 30 rows of 10 images. Each
// frame one image moves and changes colour; the frame's UI update is the layout pass and
// the draw-order refresh the renderer reads.
void BM_UiUpdate300ElementsOneChanged(benchmark::State& state) {
  engine::Engine eng;
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* list = Ui("List", canvas->transform());
  list->SetSizeDelta({1000.f, 1800.f});
  list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  std::vector<RectTransform*> cells;
  for (int r = 0; r < 30; ++r) {
    RectTransform* row = Ui("Row", list);
    row->gameObject()->AddComponent<engine::Image>();
    for (int c = 0; c < 9; ++c) {
      RectTransform* cell = Ui("Cell", row);
      cell->SetSizeDelta({90.f, 50.f});
      cell->SetAnchoredPosition({100.f * c - 400.f, 0.f});
      cell->gameObject()->AddComponent<engine::Image>();
      cells.push_back(cell);
    }
  }
  auto& ui = engine::UiModule::Get();
  ui.LayOut();
  canvas->drawOrder();
  std::size_t frame = 0;
  for (auto _ : state) {
    RectTransform* cell = cells[frame % cells.size()];
    cell->SetAnchoredPosition(cell->anchoredPosition() + Vector2(frame % 2 ? 1.f : -1.f, 0.f));
    cell->gameObject()->GetComponent<engine::Image>()->SetColor({1.f, frame % 2 ? 0.5f : 1.f, 1.f, 1.f});
    ui.LayOut();
    benchmark::DoNotOptimize(canvas->drawOrder().items.size());
    ++frame;
  }
  state.counters["elements"] = static_cast<double>(canvas->drawOrder().items.size());
}
BENCHMARK(BM_UiUpdate300ElementsOneChanged)->Unit(benchmark::kMicrosecond);

// The same frame with nothing changed: the pass only checks.
void BM_UiUpdate300ElementsNothingChanged(benchmark::State& state) {
  engine::Engine eng;
  engine::Canvas* canvas = MakeCanvas();
  RectTransform* list = Ui("List", canvas->transform());
  list->SetSizeDelta({1000.f, 1800.f});
  list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  for (int r = 0; r < 30; ++r) {
    RectTransform* row = Ui("Row", list);
    row->gameObject()->AddComponent<engine::Image>();
    for (int c = 0; c < 9; ++c) Ui("Cell", row)->gameObject()->AddComponent<engine::Image>();
  }
  auto& ui = engine::UiModule::Get();
  ui.LayOut();
  canvas->drawOrder();
  const auto rebuilds = ui.layoutRebuilds;
  for (auto _ : state) {
    ui.LayOut();
    benchmark::DoNotOptimize(canvas->drawOrder().items.size());
  }
  state.counters["rebuilds"] = static_cast<double>(ui.layoutRebuilds - rebuilds);
}
BENCHMARK(BM_UiUpdate300ElementsNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
