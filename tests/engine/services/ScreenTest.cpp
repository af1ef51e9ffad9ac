/*
 * Checks the simulated screen: its defaults, what can be set, and that engine teardown restores
 * everything. The settings are static and shared by all tests, so each change is made while an
 * engine lives and ends with it.
 */
#include "engine/services/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Rect;
using engine::Screen;

// Called with no engine, both before one is made and after it is gone, so the same values must
// hold in both states.
void ExpectDefaults() {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::dpi(), 420.f);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  EXPECT_EQ(Screen::currentResolution(), (engine::Resolution{1080, 1920, 60}));
}

TEST(ScreenTest, SettableAndResetAtTeardown) {
  ExpectDefaults();
  {
    engine::Engine eng;
    Screen::SetResolution(1920, 1080);
    // Zero is accepted and read back for the DPI, unlike for a width or height.
    Screen::SetDpi(0.f);
    Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    Screen::SetRefreshRate(120);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 0.f);
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_EQ(Screen::currentResolution(), (engine::Resolution{1920, 1080, 120}));
  }
  ExpectDefaults();
}

TEST(ScreenTest, SafeAreaFollowsTheScreenUntilSet) {
  engine::Engine eng;
  Screen::SetResolution(800, 600);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 800, 600));
  Screen::SetSafeArea(Rect(0, 100, 800, 450));
  // Once set, the safe area no longer follows the resolution: it stays 800 wide on a 1024 screen.
  Screen::SetResolution(1024, 768);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 100, 800, 450));
}

TEST(ScreenTest, SizesBelowOnePixelAreRefused) {
  engine::Engine eng;
  engine::LogCapture cap;
  // One bad side refuses the whole call: {100, 0} must leave the width at 1080 too.
  for (auto [w, h] : {std::pair{0, 100}, {100, 0}, {-5, 10}}) Screen::SetResolution(w, h);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(cap.Count(engine::LogType::Warning), 3);
}

TEST(ScreenTest, SleepTimeoutValues) {
  EXPECT_EQ(engine::SleepTimeout::NeverSleep, -1);
  EXPECT_EQ(engine::SleepTimeout::SystemSetting, -2);
}

}  // namespace
