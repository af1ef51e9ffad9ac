/*
 * Plants a settings file, shows a rewarded video through the recording publisher, and checks the
 * outcome in three places: the callback, the in-memory record and the line in publisher.jsonl. The
 * callback comes on a later frame, so the engine has to be stepped before any result is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/TempDataDir.h"
#include "engine/runtime/Engine.h"
#include "engine/services/publisher/RecordingPublisher.h"

namespace {

using engine::RecordingPublisher;
using engine::RewardedVideoRecord;

TEST(RewardedVideoTest, AvailabilityAndResultComeFromTheDataFolderFile) {
  // A placement's own entry overrides the top level, as Revive does in the fourth case. With
  // "available" absent a video is unavailable; with "rewarded" absent an available one earns the
  // reward. A broken file counts as none.
  struct Case {
    const char* file;  // empty: none
    const char* placement;
    bool available;
    bool result;
  } cases[] = {
      {"", "Revive", false, false},
      {R"({"available": true})", "Revive", true, true},
      {R"({"available": true, "rewarded": false})", "Revive", true, false},
      {R"({"available": true, "placements": {"Revive": {"available": false}}})", "Revive", false, false},
      {R"({"placements": {"Chest": {"available": true, "rewarded": false}}})", "Chest", true, false},
      {R"({"placements": {"Chest": {"available": true}}})", "Revive", false, false},
      {"{broken", "Revive", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " / " + c.placement);
    TempDataDir dir;
    if (*c.file) TempDataDir::Write(dir.File("rewarded-videos.json"), c.file);
    engine::Engine eng;
    auto& sdk = engine::PublisherSdk::Current();
    EXPECT_EQ(sdk.IsRewardedVideoAvailable(c.placement), c.available);
    // Empty until the callback runs, which tells "not called yet" from "called with false".
    std::optional<bool> result;
    int calls = 0;
    sdk.Show(c.placement, [&](bool earned) {
      result = earned;
      ++calls;
    });
    EXPECT_FALSE(result.has_value()) << "the video ends on a later frame";
    eng.StepFrames(3);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.result);
    EXPECT_EQ(calls, 1);
    // Valid only while the current publisher is the recording one, as it is by default under this
    // engine.
    auto& recording = static_cast<RecordingPublisher&>(sdk);
    EXPECT_EQ(recording.rewardedVideos(), (std::vector<RewardedVideoRecord>{{c.placement, c.available, c.result}}));
    std::ifstream in(dir.File("publisher.jsonl"));
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    const auto j = engine::Json::parse(line);
    EXPECT_EQ(j["call"], "ShowRewardedVideo");
    EXPECT_EQ(j["placement"], c.placement);
    EXPECT_EQ(j["rewarded"], c.result);
  }
}

}  // namespace
