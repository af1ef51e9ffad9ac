// Developer tools: the log collector under a flood of messages, and the mailed report.
#include <benchmark/benchmark.h>

#include <string>

#include "devtools/MobileDebugger/Logs.h"
#include "devtools/MobileDebugger/LogsReport.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using CorvalleTools::MobileDebugger::Logs;
using CorvalleTools::MobileDebugger::LogsReport;

Logs* MakeCollector(bool rows) {
  engine::GameObject* go = engine::CreateUiObject("Logs");
  Logs* logs = go->AddComponent<Logs>();
  if (rows) {
    engine::GameObject* templ = engine::CreateUiObject("Row");
    templ->AddComponent<engine::Text>();
    templ->SetActive(false);
    logs->RowTemplate = templ;
    logs->Holder = engine::CreateUiObject("Holder", go->transform())->transform();
  }
  for (engine::LogType t : {engine::LogType::Error, engine::LogType::Warning, engine::LogType::Log}) {
    Logs::Filter f;
    f.Type = t;
    logs->Filters.push_back(f);
  }
  logs->Initialize();
  return logs;
}

// 100,000 messages through the engine's log hub (console output off) into a subscribed
// collector; with rows, every message also takes the oldest row on screen.
void BM_Collect100kLogMessages(benchmark::State& state) {
  engine::Engine eng;
  engine::Debug::SetConsoleOutput(false);
  Logs* logs = MakeCollector(state.range(0) != 0);
  eng.Step(0.02);
  const std::string texts[3] = {"Robot 12 took 35 damage", "Squad 3 reached its formation slot",
                                "Quest progressed: destroy 5 scouts"};
  std::size_t bytes = 0;
  for (auto _ : state) {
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
BENCHMARK(BM_Collect100kLogMessages)->Arg(0)->Arg(1)->ArgName("rows")->Unit(benchmark::kMillisecond);

// The report body of 2,000 items whose messages and traces need escaping.
void BM_BuildReport2000Items(benchmark::State& state) {
  std::deque<Logs::Log> items(2000);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].Type = static_cast<engine::LogType>(i % 5);
    items[i].Message = "Robot <" + std::to_string(i) + "> hit \"target\" & took 35 damage";
    items[i].Trace = "Update of Robot(Clone)\nRoutine of CombatManager";
    items[i].Date = std::chrono::system_clock::now();
  }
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
