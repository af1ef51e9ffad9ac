/*
 * Checks time formatting, layer mask lookup, delayed actions and the time scale ramp. The first
 * two are plain calls over tables; the others run as routines on a host while the engine is
 * stepped.
 */
#include "motion/QxTools/Tool.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "motion/support/Host.h"

namespace {

using QxTools::Tool;

// Seconds are rounded up before the split, so 59.5 becomes 60 and reads 1:00. Minutes do not roll
// over into hours, and negative times read 0:00.
TEST(ToolTest, TimeString) {
  struct Case {
    float time;
    const char* text;
  } cases[] = {{0.f, "0:00"}, {5.2f, "0:06"}, {59.5f, "1:00"}, {605.f, "10:05"}, {9.f, "0:09"},
               {60.f, "1:00"}, {6000.f, "100:00"}, {-3.f, "0:00"}};
  for (auto c : cases) EXPECT_EQ(Tool::GetTimeString(c.time), c.text) << c.time;
}

// Only the low five bits of the layer count: 33 tests bit 1, and -1 tests bit 31.
TEST(ToolTest, LayerMaskBitModulo32) {
  struct Case {
    int mask, layer;
    bool contains;
  } cases[] = {{0b10, 1, true}, {0b10, 33, true}, {0b10, 0, false}, {1 << 31, 31, true},
               {1 << 31, -1, true}, {1, 32, true}, {1, 64, true}, {-1, 17, true}, {0, 5, false}};
  for (auto c : cases) EXPECT_EQ(Tool::LayerMaskContainsLayer(c.mask, c.layer), c.contains) << c.mask << " " << c.layer;
}

TEST(ToolTest, ActionInWaitsAtLeastAFrameAndNeverRunsWhenStopped) {
  engine::Engine eng;
  auto* host = motiontest::MakeHost();
  int calls = 0;
  host->StartRoutine(Tool::ActionIn(0.f, [&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  eng.Step(0.02);
  EXPECT_EQ(calls, 1);
  auto h = host->StartRoutine(Tool::ActionIn(0.1f, [&] { ++calls; }));
  eng.Step(0.05);
  host->StopRoutine(h);
  eng.RunFor(0.5, 0.05);
  EXPECT_EQ(calls, 1);
}

TEST(ToolTest, TimeScalingRampsOnUnscaledTime) {
  engine::Engine eng;
  auto* host = motiontest::MakeHost();
  auto h = host->StartRoutine(Tool::TimeScaling(0.f, 0.5f));
  eng.RunFor(0.25, 0.01);
  // Halfway through the ramp from 1 to 0. On the game clock the ramp would slow itself down as the
  // scale fell.
  EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.03f);
  eng.RunFor(0.3, 0.01);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  EXPECT_FALSE(h.IsRunning());
}

}  // namespace
