#include "devtools/MobileDebugger/Logs.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using CorvalleTools::MobileDebugger::Logs;
using engine::LogType;

// A collector with a row template and one filter per log type, subscribed to the hub.
struct LogsWorld {
  engine::Engine eng;
  Logs* logs = nullptr;
  engine::Transform* holder = nullptr;

  explicit LogsWorld(LogType severity = LogType::Log) {
    engine::Debug::SetConsoleOutput(false);
    engine::GameObject* templ = engine::CreateUiObject("Row");
    templ->AddComponent<engine::Text>();
    templ->SetActive(false);
    engine::GameObject* go = engine::CreateUiObject("Logs");
    holder = engine::CreateUiObject("Holder", go->transform())->transform();
    logs = go->AddComponent<Logs>();
    logs->RowTemplate = templ;
    logs->Holder = holder;
    logs->Severity = severity;
    logs->Date = false;  // the time of day would make the rows' text vary
    for (LogType t : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}) {
      Logs::Filter f;
      f.Type = t;
      logs->Filters.push_back(f);
    }
    logs->Initialize();
    eng.Step(0.02);
  }
  ~LogsWorld() { engine::Debug::SetConsoleOutput(true); }

  Logs::Filter& FilterOf(LogType t) {
    Logs::Filter* f = nullptr;
    logs->TryGetFilter(t, f);
    return *f;
  }
  // Row texts top to bottom, as the holder orders them.
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (engine::Transform* c : holder->children())
      if (auto* t = c->gameObject()->GetComponent<engine::Text>(); t && c->gameObject()->activeSelf())
        out.push_back(t->text());
    return out;
  }
};

TEST(LogsTest, SeverityThresholdKeepsTypesAtOrBelowItsNumber) {
  struct Case {
    LogType severity;
    std::vector<LogType> kept;
  };
  const std::vector<Case> cases = {
      {LogType::Warning, {LogType::Error, LogType::Assert, LogType::Warning}},
      // The engine's numbering puts exceptions after plain logs: a Log threshold drops them.
      {LogType::Log, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log}},
      {LogType::Error, {LogType::Error}},
      {LogType::Exception,
       {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}},
  };
  for (const Case& c : cases) {
    LogsWorld w(c.severity);
    for (LogType t : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception})
      engine::Debug::Write(t, "message");
    std::vector<LogType> kept;
    for (const Logs::Log& item : w.logs->Items()) kept.push_back(item.Type);
    EXPECT_EQ(kept, c.kept) << "severity " << static_cast<int>(c.severity);
    for (LogType t : c.kept) EXPECT_EQ(w.FilterOf(t).count, 1);
  }
}

TEST(LogsTest, HiddenTypeCountsAndDrawsNewestOnTopOneAFrameWhenShown) {
  LogsWorld w(LogType::Warning);
  w.FilterOf(LogType::Warning).Toggle();  // off
  for (const char* m : {"one", "two", "three"}) engine::Debug::LogWarning(m);
  EXPECT_EQ(w.logs->RowCount(), 0u);
  EXPECT_EQ(w.FilterOf(LogType::Warning).count, 3);

  int drawn = 0;
  w.logs->Drawn.Subscribe([&] { ++drawn; });
  w.FilterOf(LogType::Warning).Toggle();  // on: redrawn over the next frames
  EXPECT_EQ(w.logs->RowCount(), 0u);
  w.eng.Step(0.02);
  EXPECT_EQ(w.logs->RowCount(), 1u);
  w.eng.Step(0.02);
  w.eng.Step(0.02);
  EXPECT_EQ(w.logs->RowCount(), 3u);
  EXPECT_EQ(drawn, 1);
  const std::string icon = "<b><sprite name=warning> ";
  EXPECT_EQ(w.Rows(), (std::vector<std::string>{icon + "three</b>\n", icon + "two</b>\n", icon + "one</b>\n"}));
}

TEST(LogsTest, RowShowsIconTimeAndTraceAsSwitched) {
  LogsWorld w;
  Logs::Log item;
  item.Type = LogType::Error;
  item.Message = "boom";
  item.Trace = "Update of Robot";
  EXPECT_EQ(w.logs->Build(item), "<b><sprite name=error> boom</b>\nUpdate of Robot");
  w.logs->Type = false;
  w.logs->Trace = false;
  EXPECT_EQ(w.logs->Build(item), "<b>boom</b>");
  item.Type = LogType::Assert;
  w.logs->Type = true;
  EXPECT_EQ(w.logs->Build(item), "<b> boom</b>");
}

TEST(LogsTest, TimeIsNotZeroPadded) {
  std::tm tm{};
  tm.tm_year = 126;
  tm.tm_mon = 11;
  tm.tm_mday = 29;
  tm.tm_hour = 9;
  tm.tm_min = 5;
  tm.tm_sec = 7;
  tm.tm_isdst = -1;
  Logs::Log item;
  item.Date = std::chrono::system_clock::from_time_t(std::mktime(&tm));
  EXPECT_EQ(item.GetDateString(), "[9:5:7]");
}

TEST(LogsTest, RingKeepsTheNewestItemsAndCountsTheDroppedOnes) {
  LogsWorld w;
  w.FilterOf(LogType::Log).Toggle();  // no rows: only the ring is measured
  const std::size_t extra = 25;
  for (std::size_t i = 0; i < Logs::kMaxItems + extra; ++i) engine::Debug::Log("m" + std::to_string(i));
  EXPECT_EQ(w.logs->Items().size(), Logs::kMaxItems);
  EXPECT_EQ(w.logs->DroppedCount(), extra);
  EXPECT_EQ(w.logs->Items().front().Message, "m" + std::to_string(extra));
  EXPECT_EQ(w.FilterOf(LogType::Log).count, static_cast<int>(Logs::kMaxItems + extra));
}

TEST(LogsTest, RowsOnScreenAreCapped) {
  LogsWorld w;
  for (std::size_t i = 0; i < Logs::kMaxRows + 10; ++i) engine::Debug::Log("m" + std::to_string(i));
  w.eng.Step(0.02);
  EXPECT_EQ(w.logs->RowCount(), Logs::kMaxRows);
  EXPECT_EQ(w.holder->childCount(), Logs::kMaxRows);
  const auto rows = w.Rows();
  EXPECT_EQ(rows.front(), "<b><sprite name=log> m" + std::to_string(Logs::kMaxRows + 9) + "</b>\n");
  EXPECT_EQ(rows.back(), "<b><sprite name=log> m10</b>\n");
}

TEST(LogsTest, LoggingFromInsideTheHandlerNeitherRecursesNorEscapes) {
  LogsWorld w;
  int depth = 0, maxDepth = 0;
  // Another listener that logs whenever it hears something, and one that throws.
  auto echo = engine::Debug::MessageReceived().Subscribe([&](const engine::LogMessage& m) {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    if (m.text == "ping") engine::Debug::Log("echo");
    --depth;
  });
  w.logs->Drawn.Subscribe([] { throw std::runtime_error("listener failed"); });
  EXPECT_NO_THROW(engine::Debug::Log("ping"));
  EXPECT_NO_THROW(w.logs->Refresh());
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(w.eng.Step(0.02));
  engine::Debug::MessageReceived().Unsubscribe(echo);
  EXPECT_LE(maxDepth, 2);
  std::vector<std::string> messages;
  for (const auto& item : w.logs->Items()) messages.push_back(item.Message);
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0], "ping");
  EXPECT_EQ(messages[1], "echo");
}

TEST(LogsTest, FilterIndexOutsideTheListIsIgnoredAndDestroyUnsubscribes) {
  LogsWorld w;
  w.logs->ToggleFilter(-1);
  w.logs->ToggleFilter(99);
  EXPECT_EQ(w.logs->Types.size(), 5u);
  w.logs->ToggleFilter(3);
  EXPECT_EQ(w.logs->Types.size(), 4u);
  engine::Object::DestroyImmediate(w.logs);
  EXPECT_NO_THROW(engine::Debug::Log("after"));
}

}  // namespace
