/*
 * Drives swipe, tap and hold polling with scripted fingers and checks what it reports. Queued
 * touches become current in an engine step, and the poll after it turns them into static flags,
 * positions and events. PollWorld keeps that order and collects the swipe and release events, so a
 * test queues input, runs frames and then reads both.
 */
#include "devtools/MobileInputs/MobileInputs.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleTools::MobileInputs::MobileInputs;
using Direction = MobileInputs::SwipeInfo::Direction;
using engine::Vector2;

// Steps frames of 0.1 s, polling once after each as the capture hand does.
struct PollWorld {
  engine::Engine eng;
  engine::ScriptedInput& input = engine::ScriptedInput::Get();
  std::vector<MobileInputs::SwipeInfo> swipes;
  std::vector<Vector2> ups;
  PollWorld() {
    MobileInputs::onSwipe().Subscribe([this](const MobileInputs::SwipeInfo& s) { swipes.push_back(s); });
    MobileInputs::onUp().Subscribe([this](Vector2 p) { ups.push_back(p); });
  }
  void Frame() {
    eng.Step(0.1);
    // The poll has to follow the step, because the step makes queued touches current; polled
    // first, a press would show one frame late.
    MobileInputs::Tick();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

TEST(MobileInputsTest, PressAndReleaseApartReportsOneSwipe) {
  struct Case {
    Vector2 to;
    int holdFrames;
    bool swiped;
    Direction direction;
    float angle;
  };
  const Vector2 from(200.f, 800.f);
  const std::vector<Case> cases = {
      {from + Vector2(600.f, 0.f), 5, true, Direction::RIGHT, 90.f},
      {from + Vector2(0.f, -600.f), 5, true, Direction::DOWN, 180.f},
      {from + Vector2(-150.f, 0.f) + Vector2(-450.f, 0.f), 5, true, Direction::LEFT, 270.f},
      {from + Vector2(0.f, 600.f), 5, true, Direction::UP, 0.f},
      {from + Vector2(300.f, 0.f), 5, false, Direction::UP, 0.f},   // too short
      {from + Vector2(600.f, 0.f), 12, false, Direction::UP, 0.f},  // too slow
  };
  for (const Case& c : cases) {
    PollWorld w;
    // The finger does not move while held but jumps to its end at the release, so the two points
    // and the time held decide the outcome. With 5 hold frames the release comes 0.5 s after the
    // press, with 12 frames 1.2 s after it.
    w.input.Press(0, from);
    w.Frame();
    EXPECT_TRUE(MobileInputs::down);
    w.Frames(c.holdFrames - 1);
    EXPECT_FALSE(MobileInputs::down);
    EXPECT_TRUE(MobileInputs::hold);
    w.input.Release(0, c.to);
    w.Frame();
    EXPECT_TRUE(MobileInputs::up);
    ASSERT_EQ(w.swipes.size(), c.swiped ? 1u : 0u);
    if (c.swiped) {
      EXPECT_EQ(w.swipes[0].direction, c.direction);
      // Angles run clockwise from straight up: right is 90, down 180, left 270.
      EXPECT_NEAR(w.swipes[0].angle, c.angle, 1e-3f);
    }
    EXPECT_EQ(w.ups.size(), 1u);  // in every case
  }
}

TEST(MobileInputsTest, ASlowSwipeIsCancelledAndSaysSoWhenLogging) {
  PollWorld w;
  MobileInputs::log = true;
  engine::LogCapture logs;
  w.input.Press(0, {100.f, 100.f});
  w.Frame();
  EXPECT_TRUE(logs.Contains("Tap detected! Position "));
  // The press took the first frame, so this ends 0.9 s after it with the swipe still open; the two
  // frames that follow reach 1.1 s and cross the limit.
  w.Frames(9);
  EXPECT_TRUE(MobileInputs::swipe.started);
  w.Frames(2);
  EXPECT_TRUE(MobileInputs::swipe.cancelled);
  EXPECT_TRUE(logs.Contains("Swipe took too long, cancelled."));
  w.input.Release(0, {900.f, 100.f});
  w.Frame();
  EXPECT_TRUE(w.swipes.empty());
  EXPECT_EQ(w.ups.size(), 1u);
}

TEST(MobileInputsTest, OneShotTapIsCalledAtTheNextPressOnly) {
  PollWorld w;
  int taps = 0;
  MobileInputs::onNextTap = [&](Vector2) { ++taps; };
  for (int i = 0; i < 2; ++i) {
    w.input.Tap(0, {10.f, 10.f});
    w.Frames(3);
  }
  EXPECT_EQ(taps, 1);
}

TEST(MobileInputsTest, AfterTheReleaseThePositionIsZeroAndTheMovementItsNegative) {
  PollWorld w;
  w.input.Press(0, {300.f, 400.f});
  w.input.Touch(1, engine::TouchPhase::Began, {900.f, 900.f});  // a second finger is ignored
  w.Frame();
  EXPECT_EQ(MobileInputs::position, Vector2(300.f, 400.f));
  w.input.Release(0, {300.f, 400.f});
  w.input.Release(1, {900.f, 900.f});
  w.Frame();
  EXPECT_TRUE(MobileInputs::up);
  w.Frame();
  EXPECT_EQ(MobileInputs::position, Vector2(0.f));
  // Movement is the new position minus the last, (0, 0) - (300, 400), and direction is that
  // divided by its length of 500.
  EXPECT_EQ(MobileInputs::movement, Vector2(-300.f, -400.f));
  EXPECT_EQ(MobileInputs::direction, Vector2(-0.6f, -0.8f));
  EXPECT_FALSE(MobileInputs::hold);
}

}  // namespace
