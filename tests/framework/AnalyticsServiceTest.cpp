/*
 * Checks what the static AnalyticsService calls deliver to two recording back ends: named design
 * events reach the analytics recorder, while quest starts, completions and fails reach the
 * publisher recorder. The fixture installs both recorders before a test body runs and keeps raw
 * pointers for reading them back. The tests advance the engine by hand with fixed steps, so
 * elapsed times and frame rates in the expected values follow from the numbers passed to RunFor.
 */
#include "framework/AnalyticsService.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/analytics/RecordingAnalytics.h"
#include "engine/services/publisher/RecordingPublisher.h"
#include "framework/AnalyticsSettings.h"
#include "framework/FPS.h"

namespace {

using namespace CorvalleFramework;
using Kind = engine::ProgressionRecord::Kind;

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the data directory and the engine already exist
  // when the recorders are installed. Each raw pointer is taken before the move, because the
  // unique_ptr is empty afterwards.
  AnalyticsServiceTest() {
    auto a = std::make_unique<engine::RecordingAnalytics>();
    analytics = a.get();
    engine::AnalyticsSdk::Install(std::move(a));
    auto p = std::make_unique<engine::RecordingPublisher>();
    publisher = p.get();
    engine::PublisherSdk::Install(std::move(p));
  }
  // The result holds pointers to records, not copies, so the tests call this again after more
  // events are sent instead of reusing an older result.
  std::vector<const engine::DesignEventRecord*> Events(const std::string& name) {
    std::vector<const engine::DesignEventRecord*> out;
    for (auto& e : analytics->events())
      if (e.name == name) out.push_back(&e);
    return out;
  }
  TempDataDir dir;
  engine::Engine eng;
  engine::RecordingAnalytics* analytics;
  engine::RecordingPublisher* publisher;
};

TEST_F(AnalyticsServiceTest, AllyDeathsOfOneQuestReportTheSameTime) {
  AnalyticsService::QuestStarted(2);
  eng.RunFor(1.25, 0.05);
  engine::LogCapture cap;
  AnalyticsService::OnAllyRobotDied(2, Gravelmarch::Robots::G01);
  // Five more seconds pass, yet the second death must still report 125, the 1.25 s of the first
  // one in hundredths of a second.
  eng.RunFor(5.0, 0.05);
  AnalyticsService::OnAllyRobotDied(2, Gravelmarch::Robots::B02);
  auto deaths = Events("Ally_Died");
  ASSERT_EQ(deaths.size(), 2u);
  EXPECT_EQ(deaths[0]->fields, (engine::AnalyticsFields{{"quest_index", "2"}, {"time", "125"}, {"robot", "G01"}}));
  EXPECT_EQ(deaths[1]->fields[1].second, "125");
  EXPECT_EQ(deaths[1]->fields[2].second, "B02");
  EXPECT_TRUE(cap.Contains("DICT EVENT : Ally_Died\n(quest_index, 2)\n(time, 125)\n(robot, G01)\n"));
}

TEST_F(AnalyticsServiceTest, QuestsAreLevelProgressions) {
  AnalyticsService::QuestStarted(0);
  AnalyticsService::QuestCompleted(0);
  AnalyticsService::QuestStarted(1);
  AnalyticsService::QuestCompleted(1);
  // The call takes no index: the fail is recorded for quest 1, the latest one started, even though
  // that quest is already complete.
  AnalyticsService::OnLevelFail();
  EXPECT_EQ(publisher->records(), (std::vector<engine::ProgressionRecord>{
                                      {0, Kind::Start}, {0, Kind::Complete}, {1, Kind::Start}, {1, Kind::Complete},
                                      {1, Kind::Failed}}));
  EXPECT_TRUE(std::filesystem::exists(dir.File("publisher.jsonl")));
}

TEST_F(AnalyticsServiceTest, FpsSamplingOffSendsNothingAndCreatesNoCounter) {
  auto* settings = engine::Asset::Create<AnalyticsSettings>("Analytics");
  settings->_sendFpsEvents = false;
  AnalyticsService::SetSettings(settings);
  AnalyticsService::StartRegisterFps();
  // With sampling on, 25 s would be long enough for two sends at 10 s intervals.
  eng.RunFor(25.0, 0.1);
  EXPECT_TRUE(Events("fps_performance").empty());
  // ExistingInstance is used because FPS::GetFPS would itself create the counter.
  EXPECT_EQ(FPS::ExistingInstance(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("[FPS]"), nullptr);
}

TEST_F(AnalyticsServiceTest, FpsEventsReportStatisticsSinceSamplingStarted) {
  AnalyticsService::StartRegisterFps();
  // No frame has run yet, so the event shows the starting values; the minimum starts at 300 so
  // that lower readings replace it.
  AnalyticsService::SendFpsEvent();
  auto first = Events("fps_performance");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->fields, (engine::AnalyticsFields{{"average", "0"}, {"min", "300"}, {"max", "0"}}));

  eng.RunFor(5.0, 0.02);   // 50 fps
  eng.RunFor(5.2, 0.025);  // 40 fps; the loop sends at 10 s
  auto sent = Events("fps_performance");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]->fields[1], (std::pair<std::string, std::string>{"min", "40"}));
  EXPECT_EQ(sent[1]->fields[2], (std::pair<std::string, std::string>{"max", "50"}));
  // About five seconds each at 50 and 40 fps average near 45; the margin of one allows for uneven
  // sampling.
  const int average = std::stoi(sent[1]->fields[0].second);
  EXPECT_GE(average, 44);
  EXPECT_LE(average, 46);
  AnalyticsService::StopRegisterFps();
  // Twenty seconds would hold further sends, so an unchanged count shows that the loop has
  // stopped.
  eng.RunFor(20.0, 0.1);
  EXPECT_EQ(Events("fps_performance").size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(dir.File("analytics.jsonl")));
}

}  // namespace
