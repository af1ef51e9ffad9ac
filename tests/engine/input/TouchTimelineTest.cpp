/*
 * Checks how a touch timeline is read from JSON, which entries it refuses and how it is queued on
 * the scripted input. Parsing puts the entries in time order and follows each finger's state, and
 * an error names the entry by its place in the file. QueueOn turns times into frame numbers for a
 * given frame length, after which the engine's steps deliver the touches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchTimeline.h"
#include "engine/reflect/DataError.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Json;
using engine::TouchPhase;

TEST(TouchTimelineTest, EventsArriveOnTheFrameThatReachesTheirTime) {
  engine::Engine eng;
  const Json j = Json::parse(R"({"touches": [
    {"finger": 0, "time": 0.1, "phase": "ended", "position": {"x": 10, "y": 40}},
    {"finger": 0, "time": 0.0, "phase": "began", "position": {"x": 10, "y": 20}},
    {"finger": 0, "time": 0.05, "phase": "moved", "position": {"x": 10, "y": 30}}
  ]})");
  // The entries stand out of order in the text on purpose. At 0.05 s a frame, the times 0, 0.05
  // and 0.1 fall on frames 0, 1 and 2.
  engine::TouchTimeline::Parse(j).QueueOn(engine::ScriptedInput::Get(), 0.05);
  struct Frame {
    TouchPhase phase;
    float y;
  };
  const Frame frames[] = {{TouchPhase::Began, 20.f}, {TouchPhase::Moved, 30.f}, {TouchPhase::Ended, 40.f}};
  for (const Frame& f : frames) {
    eng.Step(0.05);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, f.phase);
    EXPECT_EQ(engine::Input::GetTouch(0).position.y, f.y);
  }
  eng.Step(0.05);
  EXPECT_EQ(engine::Input::touchCount(), 0);
}

// One entry of a timeline file, its fields as the file writes them.
std::string Entry(const std::string& finger, const std::string& time, const std::string& phase,
                  const std::string& position = R"({"x": 0, "y": 0})") {
  return R"({"finger": )" + finger + R"(, "time": )" + time + R"(, "phase": ")" + phase + R"(", "position": )" +
         position + "}";
}

std::string Touches(std::initializer_list<std::string> entries) {
  std::string out = R"({"touches": [)";
  // The text ends in '[' only before the first entry, which therefore gets no comma; an entry ends
  // in '}'.
  for (const std::string& e : entries) out += (out.back() == '[' ? "" : ", ") + e;
  return out + "]}";
}

// A path has the index of the entry in the file, not its place after sorting by time. In the row
// with "began" at 1 and "moved" at 0.5 the move sorts first and is refused, but is still reported
// as entry 1. State is kept for each finger, so finger 0 going down does not allow finger 1 to
// move. The finger ids 4294967296 and -2147483649 lie outside a 32-bit int, and 3.5e38 is just
// above the largest float.
TEST(TouchTimelineTest, BadEntriesNameTheirPlace) {
  struct Row {
    std::string json;
    const char* path;
  };
  const Row rows[] = {
      {R"({"taps": []})", "/touches"},
      {Touches({Entry("0.5", "0", "began")}), "/touches/0/finger"},
      {Touches({Entry("4294967296", "0", "began")}), "/touches/0/finger"},
      {Touches({Entry("-2147483649", "0", "began")}), "/touches/0/finger"},
      {Touches({Entry("0", "-1", "began")}), "/touches/0/time"},
      {Touches({Entry("0", "0", "lifted")}), "/touches/0/phase"},
      {Touches({Entry("0", "0", "began", R"({"x": 0})")}), "/touches/0/position"},
      // Positions that would become infinity as floats.
      {Touches({Entry("0", "0", "began", R"({"x": 1e300, "y": 0})")}), "/touches/0/position"},
      {Touches({Entry("0", "0", "began", R"({"x": 0, "y": -1e300})")}), "/touches/0/position"},
      {Touches({Entry("0", "0", "began"), Entry("0", "1", "moved", R"({"x": 3.5e38, "y": 0})")}), "/touches/1/position"},
      // A finger moved, held or lifted before it went down: the entry in the file is named.
      {Touches({Entry("0", "0", "moved")}), "/touches/0/phase"},
      {Touches({Entry("0", "0", "ended")}), "/touches/0/phase"},
      {Touches({Entry("0", "0", "stationary")}), "/touches/0/phase"},
      {Touches({Entry("0", "0", "cancelled")}), "/touches/0/phase"},
      {Touches({Entry("0", "0", "began"), Entry("1", "0.5", "moved")}), "/touches/1/phase"},
      // Earlier in time than the finger's "began", though later in the file.
      {Touches({Entry("0", "1", "began"), Entry("0", "0.5", "moved")}), "/touches/1/phase"},
      // A lifted finger has to go down again before it moves.
      {Touches({Entry("0", "0", "began"), Entry("0", "0.1", "ended"), Entry("0", "0.2", "moved")}), "/touches/2/phase"},
  };
  for (const Row& row : rows) {
    try {
      engine::TouchTimeline::Parse(Json::parse(row.json), "walk.json");
      // Reached only if the parse accepted the bad entry.
      ADD_FAILURE() << row.json;
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.path(), row.path);
      EXPECT_EQ(e.file(), "walk.json");
    }
  }
  // A file that cannot be read gives the same error type as one with bad content.
  EXPECT_THROW(engine::TouchTimeline::Load("/nonexistent/walk.json"), engine::DataError);
}

// The largest floats are positions still; every scripted input the app ships loads.
TEST(TouchTimelineTest, FloatRangePositionsAndTheShippedTimelinesLoad) {
  const engine::TouchTimeline far = engine::TouchTimeline::Parse(Json::parse(R"({"touches": [
    {"finger": 0, "time": 0, "phase": "began", "position": {"x": 3.4e38, "y": -3.4e38}},
    {"finger": 0, "time": 1, "phase": "cancelled", "position": {"x": 0, "y": 0}}]})"));
  ASSERT_EQ(far.entries.size(), 2u);
  // 3.4e38 is just under the float limit of about 3.403e38, so it has to load as a finite value.
  EXPECT_FLOAT_EQ(far.entries[0].position.x, 3.4e38f);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GRAVELMARCH_ASSETS_DIR) / ".." / "app" / "input")) {
    // The directory is not searched in depth, and files with other extensions are passed over.
    if (entry.path().extension() != ".json") continue;
    ++files;
    EXPECT_NO_THROW(engine::TouchTimeline::Load(entry.path().string())) << entry.path();
  }
  // Without this the test would pass with nothing checked if the directory held no timelines.
  EXPECT_GT(files, 0);
}

// Found by fuzzing: an entry 10^7 s in used to reserve a slot for each of the 6 * 10^8 frames
// before it, and the run died out of memory.
TEST(TouchTimelineTest, AnEntryFarAheadCostsNoMemoryForTheFramesBeforeIt) {
  engine::Engine eng;
  // The process id in the name keeps test runs at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() / ("far-ahead-" + std::to_string(::getpid()) + ".json");
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the load.
  std::ofstream(file) << R"({"touches": [
    {"finger": 0, "time": 10000000, "phase": "began", "position": {"x": 1, "y": 2}},
    {"finger": 1, "time": 0, "phase": "began", "position": {"x": 3, "y": 4}}]})";
  const engine::TouchTimeline timeline = engine::TouchTimeline::Load(file.string());
  // The timeline holds its entries in memory, so the file can go before they are queued.
  std::filesystem::remove(file);
  engine::ScriptedInput& input = engine::ScriptedInput::Get();
  timeline.QueueOn(input, 1.0 / 60.0);
  // 10000000 s at 60 frames a second is frame 600000000; counting from frame 0 makes one more
  // pending. The count covers the empty frames too, though they take no storage.
  EXPECT_EQ(input.pendingFrames(), 600000001u);
  eng.Step(1.0 / 60.0);
  ASSERT_EQ(engine::Input::touchCount(), 1);
  // The entry at time 0 is second in the file but is delivered by the first step.
  EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(input.pendingFrames(), 600000000u);
}

}  // namespace
