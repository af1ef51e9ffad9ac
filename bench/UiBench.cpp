// UI costs per frame: hit testing touches, the layout pass plus draw-order refresh, text shaping.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CorvalleTools/MenuManager/Body.h"
#include "CorvalleTools/MenuManager/Feedback/UiCollectObject.h"
#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
#include "CorvalleTools/MenuManager/MenuManager.h"
#include "CorvalleTools/MenuManager/ScreenSpaceCamera.h"
#include "CorvalleTools/MenuManager/Transitions/Fade.h"
#include "CorvalleTools/MenuManager/Utils/UiPool.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "CorvalleTools/MenuManager/UiAnimation/GraphicModules.h"
#include "CorvalleTools/MenuManager/UiAnimation/TransformModules.h"
#include "engine/assets/Asset.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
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

// Text shaping: parse, layout and glyph quads of a rich-text string.
// 200 shown-or-tag characters in the shapes the game writes: colours, sizes, offsets, icons.
std::string RichString(char variant) {
  std::string s =
      "<color=#FFCC00FF>Quest</color> <b>complete</b>: collect <voffset=0.25em>30</voffset> "
      "<size=150%><sprite index=\"0\"><size=100%> metal and repair the robots before the portal "
      "opens.<br>Next: <i>upgrade</i> your squad";
  while (s.size() < 200) s += " squad";
  s.resize(200);
  s[0] = '<';
  s.back() = variant;  // the two strings differ, so each change reshapes
  return s;
}

struct Fixture {
  engine::Engine eng;
  engine::Text* text = nullptr;
  Fixture() {
    auto* font = engine::Asset::Create<engine::Font>("Bench");
    font->file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    font->boldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    auto* sprite = engine::Asset::Create<engine::Sprite>("metal");
    sprite->rect = {0.f, 0.f, 32.f, 32.f};
    auto* icons = engine::Asset::Create<engine::TextSpriteAsset>("Icons");
    icons->sprites.push_back({"metal", sprite});
    auto* go = engine::CreateUiObject("Label");
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({300.f, 400.f});
    text = go->AddComponent<engine::Text>();
    text->SetFont(font);
    text->SetSpriteAsset(icons);
    text->SetFontSize(24.f);
  }
};

void BM_TextShapeWhenChanged200(benchmark::State& state) {
  Fixture f;
  const std::string a = RichString('a'), b = RichString('b');
  bool flip = false;
  f.text->SetText(a);
  f.text->geometry();  // glyph metrics cached, as after the first frame
  f.text->SetText(b);
  f.text->geometry();
  for (auto _ : state) {
    f.text->SetText(flip ? a : b);
    flip = !flip;
    benchmark::DoNotOptimize(f.text->geometry().glyphs.data());
  }
  state.counters["glyphs"] = static_cast<double>(f.text->geometry().glyphs.size());
  state.counters["lines"] = static_cast<double>(f.text->lineCount());
}
BENCHMARK(BM_TextShapeWhenChanged200)->Unit(benchmark::kMicrosecond);

void BM_TextQueryWhenUnchanged200(benchmark::State& state) {
  Fixture f;
  f.text->SetText(RichString('a'));
  f.text->geometry();
  for (auto _ : state) benchmark::DoNotOptimize(f.text->geometry().glyphs.data());
}
BENCHMARK(BM_TextQueryWhenUnchanged200)->Unit(benchmark::kMicrosecond);

}  // namespace

// 10 menus shown and hidden through a fade, 1,000 times: the transition routines and
// their records stay as many as the menus.
namespace menubench {

class BenchMenu : public CorvalleTools::Menus::Menu {
  GM_OBJECT(BenchMenu, CorvalleTools::Menus::Menu)
};
GM_REGISTER(BenchMenu, "Bench.BenchMenu") {}

void BM_TenMenusFadeInAndOut(benchmark::State& state) {
  using namespace CorvalleTools::Menus;
  engine::Engine eng;
  auto* in = engine::Asset::Create<Fade>();
  auto* out = engine::Asset::Create<Fade>();
  out->_fromAlpha = 1.f;
  out->_toAlpha = 0.f;
  engine::GameObject* root = engine::GameObject::Create("MenuManager");
  root->SetActive(false);
  auto* manager = root->AddComponent<MenuManager>();
  manager->_defaultTransitionIn = in;
  manager->_defaultTransitionOut = out;
  std::vector<Menu*> menus;
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* go = engine::CreateUiObject("Menu", root->transform());
    go->AddComponent<engine::Canvas>();
    auto* menu = go->AddComponent<BenchMenu>();
    engine::GameObject* b = engine::CreateUiObject("Body", go->transform());
    auto* body = b->AddComponent<Body>();
    body->area = static_cast<RectTransform*>(b->transform());
    body->group = b->AddComponent<engine::CanvasGroup>();
    menu->basics.Body = body;
    menus.push_back(menu);
  }
  root->SetActive(true);
  eng.Step(0.05);
  auto cycle = [&] {
    for (Menu* m : menus) m->Show();
    for (int f = 0; f < 6; ++f) eng.Step(0.05);
    for (Menu* m : menus) m->Hide();
    for (int f = 0; f < 6; ++f) eng.Step(0.05);
  };
  cycle();
  // Halfway through a show: every menu's routine runs, each with its record.
  for (Menu* m : menus) m->Show();
  eng.Step(0.05);
  const std::size_t routinesFirst = eng.routines().RunningCount();
  const std::size_t recordsFirst = manager->TransitionRecords();
  for (Menu* m : menus) m->HideImmediately();
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) cycle();
  for (Menu* m : menus) m->Show();
  eng.Step(0.05);
  state.counters["routines_first"] = static_cast<double>(routinesFirst);
  state.counters["routines_last"] = static_cast<double>(eng.routines().RunningCount());
  state.counters["records_first"] = static_cast<double>(recordsFirst);
  state.counters["records_last"] = static_cast<double>(manager->TransitionRecords());
}
BENCHMARK(BM_TenMenusFadeInAndOut)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace menubench


// A burst of 500 collect icons from a prewarmed pool: the dearest frame of the burst,
// objects made after the prewarm, and the UI camera's count once every icon has landed.
namespace collectbench {

// CPU time of this thread: other builds on the machine do not count towards a frame.
double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void BM_CollectBurst500FromPrewarmedPool(benchmark::State& state) {
  using namespace CorvalleTools::Menus;
  engine::Engine eng;
  engine::GameObject* templates = engine::GameObject::Create("Templates");
  templates->SetActive(false);
  engine::GameObject* icon = engine::CreateUiObject("MetalIcon", templates->transform());
  icon->AddComponent<engine::Image>();
  icon->AddComponent<UiCollectObject>();
  auto* data = engine::Asset::Create<UiCollectData>("Collect");
  data->_template = icon;
  data->_prewarmObjectsCount = 500;
  engine::GameObject* overlayTemplate = engine::CreateUiObject("UiFeedback", templates->transform());
  overlayTemplate->AddComponent<engine::Canvas>();
  overlayTemplate->AddComponent<UiPool>();
  overlayTemplate->AddComponent<UiFeedback>()->_defautCollectData = data;
  engine::GameObject* cameraTemplate = engine::GameObject::Create("ScreenSpaceCamera", templates->transform());
  cameraTemplate->AddComponent<engine::Camera>();
  cameraTemplate->AddComponent<ScreenSpaceCamera>();
  engine::GameObject* root = engine::GameObject::Create("MenuManager");
  root->SetActive(false);
  auto* manager = root->AddComponent<MenuManager>();
  manager->UseScreenSpaceCamera = true;
  manager->_screenSpaceCameraPrefab = cameraTemplate;
  manager->_uiFeedbackPrefab = overlayTemplate;
  root->SetActive(true);
  UiFeedback* overlay = UiFeedback::Instance();
  auto* from = static_cast<RectTransform*>(engine::CreateUiObject("From", overlay->transform())->transform());
  auto* to = static_cast<RectTransform*>(engine::CreateUiObject("To", overlay->transform())->transform());
  to->SetAnchoredPosition({300.f, 800.f});
  overlay->Collect.Prewarm(data);
  eng.Step(1.0 / 60.0);
  const std::size_t made = overlay->Pool()->Pool(*icon)->NextIndex();
  // One untimed burst: every pooled icon has been out once (first activations, caches).
  for (int i = 0; i < 500; ++i) overlay->Collect.Play(1, *from, *to);
  for (int f = 0; f < 45; ++f) eng.Step(1.0 / 60.0);

  double peakMs = 0.0;
  int peakCount = 0;
  for (auto _ : state) {
    for (int f = 0; f < 45; ++f) {
      const double t0 = ThreadCpuMs();
      // The burst starts within the first frame: its spawns count towards that frame.
      if (f == 0) {
        for (int i = 0; i < 500; ++i) overlay->Collect.Play(1, *from, *to);
        peakCount = std::max(peakCount, manager->ScreenSpaceMenusShowing());
      }
      eng.Step(1.0 / 60.0);
      peakMs = std::max(peakMs, ThreadCpuMs() - t0);
    }
  }
  state.counters["peak_frame_ms"] = peakMs;
  state.counters["icons_at_peak"] = peakCount;
  state.counters["made_after_prewarm"] = static_cast<double>(overlay->Pool()->Pool(*icon)->NextIndex() - made);
  state.counters["camera_count_end"] = manager->ScreenSpaceMenusShowing();
}
BENCHMARK(BM_CollectBurst500FromPrewarmedPool)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace collectbench
// Counts every allocation of the benchmark program, so a benchmark can show that its
// frames allocate nothing once warm.
namespace allocation_count {
std::atomic<std::uint64_t> news{0};
}  // namespace allocation_count

// The replacements pair malloc with free; GCC flags the pairing when it sees both inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  allocation_count::news.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace uianimbench {

// 300 image rects under one canvas, each looping a bounce, a graphic fade and a spin over
// 0.5 s passes with no delay. A frame is one engine step: the passes, then the UI pass.
void BM_UiAnimations300RectsLoopingThreeModules(benchmark::State& state) {
  using namespace CorvalleTools::Menus;
  engine::Engine eng;
  engine::Canvas* canvas = MakeCanvas();
  auto* setting = engine::Asset::Create<AnimationSettings>();
  setting->_duration = 0.5f;
  setting->_playBackType = AnimationSettings::AnimationPlayBackType::Loop;
  setting->AddModule(engine::Asset::Create<AnimationBounceModule>());
  auto* fade = engine::Asset::Create<AnimationFadeModule>();
  fade->_type = AnimationFadeModule::FadeTarget::Graphic;
  fade->_from = 0.2f;
  setting->AddModule(fade);
  setting->AddModule(engine::Asset::Create<AnimationSpinModule>());
  for (int i = 0; i < 300; ++i) {
    RectTransform* rt = Ui("Animated", canvas->transform());
    rt->SetSizeDelta({40.f, 40.f});
    rt->SetAnchoredPosition({50.f * (i % 20) - 500.f, 60.f * (i / 20) - 450.f});
    rt->gameObject()->AddComponent<engine::Image>();
    AnimationService::Play(rt, setting);
  }
  // Warm-up: several passes, so every buffer has reached its size.
  for (int f = 0; f < 120; ++f) eng.Step(1.0 / 60.0);
  const std::uint64_t before = allocation_count::news.load();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    eng.Step(1.0 / 60.0);
    ++frames;
  }
  const std::uint64_t allocations = allocation_count::news.load() - before;
  state.counters["animated"] = static_cast<double>(AnimationService::RegisteredCount());
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_UiAnimations300RectsLoopingThreeModules)->Unit(benchmark::kMicrosecond);

}  // namespace uianimbench
