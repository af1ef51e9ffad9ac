// Developer tools: the log collector under a flood of messages, the mailed report, and the
// debug console's steady refresh.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "devtools/MobileDebugger/Logs.h"
#include "devtools/MobileDebugger/Minion.h"
#include "devtools/MobileDebugger/MobileDebugger.h"
#include "devtools/MobileDebugger/MobileDebuggerGUI.h"
#include "devtools/MobileDebugger/Settings.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "devtools/MobileDebugger/LogsReport.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using CorvalleTools::MobileDebugger::Logs;
using CorvalleTools::MobileDebugger::LogsReport;

// Builds a collector in code. Without rows, the template and the holder stay unset, so the two
// variants of the benchmark differ only in the row work. An engine must already exist, as objects
// are created here.
Logs* MakeCollector(bool rows) {
  engine::GameObject* go = engine::CreateUiObject("Logs");
  Logs* logs = go->AddComponent<Logs>();
  if (rows) {
    engine::GameObject* templ = engine::CreateUiObject("Row");
    templ->AddComponent<engine::Text>();
    // The template serves only as a source for rows, so it is switched off to keep it from showing
    // as a row itself.
    templ->SetActive(false);
    logs->RowTemplate = templ;
    logs->Holder = engine::CreateUiObject("Holder", go->transform())->transform();
  }
  for (engine::LogType t : {engine::LogType::Error, engine::LogType::Warning, engine::LogType::Log}) {
    Logs::Filter f;
    f.Type = t;
    logs->Filters.push_back(f);
  }
  // Called last, once the filters and, with rows, the template and holder are in place.
  logs->Initialize();
  return logs;
}

// 100,000 messages through the engine's log hub (console output off) into a subscribed
// collector; with rows, every message also takes the oldest row on screen.
void BM_Collect100kLogMessages(benchmark::State& state) {
  engine::Engine eng;
  // Console output would swamp the cost being measured. The switch is static and outlives this
  // engine, so it is turned back on at the end for whatever runs next in the process.
  engine::Debug::SetConsoleOutput(false);
  Logs* logs = MakeCollector(state.range(0) != 0);
  // One frame runs before timing, so that first-frame work stays out of the measurement.
  eng.Step(0.02);
  const std::string texts[3] = {"Robot 12 took 35 damage", "Squad 3 reached its formation slot",
                                "Quest progressed: destroy 5 scouts"};
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The remainder walks through the three texts, so neighbouring messages within one iteration
    // are never equal.
    for (int i = 0; i < 100000; ++i) engine::Debug::Log(texts[i % 3]);
    benchmark::ClobberMemory();
  }
  for (const auto& item : logs->Items()) bytes += sizeof(item) + item.Message.capacity() + item.Trace.capacity();
  // Seconds per message (printed with an SI prefix: "132n" is 132 ns).
  state.counters["per_message"] =
      benchmark::Counter(100000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["items_kept"] = static_cast<double>(logs->Items().size());
  state.counters["rows"] = static_cast<double>(logs->RowCount());
  state.counters["ring_KiB"] = static_cast<double>(bytes) / 1024.0;
  engine::Debug::SetConsoleOutput(true);
}
// Runs the benchmark twice: rows:0 measures collecting alone, rows:1 adds the rows on screen.
BENCHMARK(BM_Collect100kLogMessages)->Arg(0)->Arg(1)->ArgName("rows")->Unit(benchmark::kMillisecond);

// The report body of 2,000 items whose messages and traces need escaping.
void BM_BuildReport2000Items(benchmark::State& state) {
  std::deque<Logs::Log> items(2000);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The remainder runs from 0 to 4, which spreads the 2,000 items evenly: 400 for each value.
    items[i].Type = static_cast<engine::LogType>(i % 5);
    items[i].Message = "Robot <" + std::to_string(i) + "> hit \"target\" & took 35 damage";
    items[i].Trace = "Update of Robot(Clone)\nRoutine of CombatManager";
    items[i].Date = std::chrono::system_clock::now();
  }
  // Gathered once, outside the loop, so the timing covers building the body and not collecting
  // this information.
  const LogsReport::Info info = LogsReport::Info::Current();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string body = LogsReport::Body(items, 0, info);
    size = body.size();
    benchmark::DoNotOptimize(body);
  }
  state.counters["report_KiB"] = static_cast<double>(size) / 1024.0;
}
BENCHMARK(BM_BuildReport2000Items)->Unit(benchmark::kMillisecond);

}  // namespace

// The console's steady refresh: 500 rows (50 components of ten marked fields of every row
// kind), unfolded, each frame reading its field and showing it. The time is the whole frame
// of an engine holding only the console.
namespace console_bench {

using CorvalleTools::MobileDebugger::MobileDebugger;
using CorvalleTools::MobileDebugger::MobileDebuggerGUI;
using Command = MobileDebugger::Command;

// Carries ten fields, each marked once in the registration below, so 50 panels account for the 500
// rows. A field added here needs its own mark to appear, and then changes the row count that the
// benchmark's name states.
class Panel : public engine::Behaviour {
  GM_OBJECT(Panel, engine::Behaviour)
 public:
  float speed = 1.f, amount = 2.f, ratio = 0.5f;
  int level = 3, steps = 4;
  std::string label = "x";
  bool flag = false;
  engine::Vector2 coord{1.f, 2.f};
  engine::Vector3 pos{0.f};
  engine::Color tint = engine::Color::white();
};

GM_REGISTER(Panel, "Bench.Console.Panel") {
  // Registers a field and attaches its command as JSON under the command's attribute name. The
  // auto parameter lets one lambda take pointers to members of different types.
  auto mark = [&](const char* name, auto member, Command c) { t.Field(name, member).Attr(Command::kName, c.ToJson()); };
  // Arguments follow the field's type: floats for speed and amount, ints for level and steps.
  // Command(0.f, 10.f) and Command(0, 10) are therefore not interchangeable.
  mark("speed", &Panel::speed, Command(0.f, 10.f));
  mark("amount", &Panel::amount, Command(0.5f));
  mark("ratio", &Panel::ratio, Command());
  mark("level", &Panel::level, Command(0, 10));
  mark("steps", &Panel::steps, Command(2));
  mark("label", &Panel::label, Command());
  mark("flag", &Panel::flag, Command());
  mark("coord", &Panel::coord, Command());
  mark("pos", &Panel::pos, Command());
  mark("tint", &Panel::tint, Command());
}

// Setup runs in a fixed order: templates and settings go into the window, the panels subscribe,
// and only then does Refresh run, after which the loop below it walks the window's minions. The
// timed loop steps the whole engine.
void BM_ConsoleSteadyRefresh500Rows(benchmark::State& state) {
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_BENCH_ASSETS;
  engine::Engine eng(config);
  engine::GameObject* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* holder = engine::GameObject::Create("Console");
  holder->SetActive(false);  // kept off the scene: a started window removes itself
  auto* gui = holder->AddComponent<MobileDebuggerGUI>();
  auto tpl = [&](const char* name) {
    // The name is appended to the folder path, so "ToggleAgent" loads
    // Templates/DevTools/ToggleAgent. Each name must match a template in the benchmark's assets.
    return engine::Ref<engine::GameObject>(eng.assets().Load<engine::GameObject>(std::string("Templates/DevTools/") + name));
  };
  gui->ToggleAgent = tpl("ToggleAgent");
  gui->FieldAgent = tpl("FieldAgent");
  gui->SliderAgent = tpl("SliderAgent");
  gui->CounterAgent = tpl("CounterAgent");
  gui->VectorAgent = tpl("VectorAgent");
  gui->ColorAgent = tpl("ColorAgent");
  gui->MinionAgent = tpl("MinionAgent");
  // The cast is unchecked and relies on CreateUiObject giving its objects a RectTransform.
  gui->Content = static_cast<engine::RectTransform*>(engine::CreateUiObject("Content", canvas->transform())->transform());
  gui->Settings = eng.assets().Load<CorvalleTools::MobileDebugger::Settings>("DevTools/MobileDebuggerSettings");
  std::vector<Panel*> panels;
  for (int i = 0; i < 50; ++i) {
    panels.push_back(engine::GameObject::Create("Panel")->AddComponent<Panel>());
    // All 50 panels subscribe before the single Refresh, so that one call finds the complete set.
    MobileDebugger::Subscribe(panels.back());
  }
  gui->Refresh();
  std::size_t rows = 0;
  for (auto& g : gui->_minions) {
    // Unfolds each group, so that its rows take part in the measured frames, and counts them for
    // the counter reported at the end.
    g->Fold(false);
    rows += g->agents.size();
  }
  // Three untimed frames let the freshly unfolded rows settle before measuring.
  eng.StepFrames(3);
  int frame = 0;
  for (auto _ : state) {
    panels[static_cast<std::size_t>(frame % 50)]->speed = static_cast<float>(frame % 10);
    eng.Step(1.0 / 60.0);
    ++frame;
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ConsoleSteadyRefresh500Rows)->Unit(benchmark::kMillisecond);

}  // namespace console_bench
