#include <cmath>

#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "engine/services/Screen.h"
#include "framework/TouchInput/PinchDetector.h"
#include "framework/TouchInput/TouchTestKit.h"

namespace {

using namespace touchtest;
using engine::TouchPhase;
using engine::Vector2;

const Vector2 kCentre{540.f, 960.f};

TEST(TouchManagerTest, TapIsAReleaseWithinTheTapThreshold) {
  struct Row {
    int heldFrames;  // frames between the press and the release
    bool tap;
  };
  // Frames of 0.05 s: the hold grows on each frame between press and release.
  const Row rows[] = {{0, true}, {1, true}, {2, true}, {3, false}, {10, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.heldFrames);
    TouchWorld w;
    w.input().Tap(0, kCentre, row.heldFrames + 1);
    EXPECT_EQ(w.Frame(), (Log{"down:0"}));
    for (int i = 0; i < row.heldFrames; ++i) EXPECT_EQ(w.Frame(), (Log{"held:0"}));
    // The tap comes before the up, which comes before any swipe.
    EXPECT_EQ(w.Frame(), row.tap ? (Log{"tap:0", "up:0"}) : (Log{"up:0"}));
  }
}

TEST(TouchManagerTest, HoldCountsScaledTimeAndHeldRunsEveryFrame) {
  TouchWorld w;
  std::vector<float> holds;
  w.manager().OnTouchHeld.Subscribe([&](const FingerTouch& f) { holds.push_back(f.holdDuration); });
  w.input().Press(0, kCentre);
  w.Frame();
  engine::Time::SetTimeScale(0.f);
  w.Frame();  // no time passes: the hold does not grow
  engine::Time::SetTimeScale(1.f);
  w.Frame();
  w.input().MoveTo(0, kCentre + Vector2(10.f, 0.f));
  w.Frame();
  ASSERT_EQ(holds.size(), 3u);
  EXPECT_FLOAT_EQ(holds[0], 0.f);
  EXPECT_NEAR(holds[1], 0.05f, 1e-6f);
  EXPECT_NEAR(holds[2], 0.1f, 1e-6f);
  const FingerTouch* f = w.manager().Finger(0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->delta(), Vector2(10.f, 0.f));
  EXPECT_EQ(f->diff(), Vector2(10.f, 0.f));
}

TEST(TouchManagerTest, SwipeAngleAndDirectionAtTheDistanceThreshold) {
  struct Row {
    Vector2 move;
    float angle;
    const char* direction;  // null: no swipe raised
  };
  const Row rows[] = {
      {{0.f, 500.f}, 0.f, "UP"},       {{500.f, 0.f}, 90.f, "RIGHT"}, {{0.f, -500.f}, 180.f, "DOWN"},
      {{-500.f, 0.f}, 270.f, "LEFT"},  {{0.f, 499.f}, 0.f, nullptr},  {{-499.f, 0.f}, 270.f, nullptr},
      {{400.f, -400.f}, 135.f, "DOWN"}, {{-400.f, 400.f}, 315.f, "UP"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.angle);
    TouchWorld w;
    w.input().Drag(0, kCentre, kCentre + row.move, 2);
    Log all;
    for (int i = 0; i < 4; ++i)
      for (auto& e : w.Frame()) all.push_back(e);
    const SwipeInfo& s = w.manager().swipe();
    EXPECT_TRUE(s.ended);
    EXPECT_NEAR(s.angle, row.angle, 1e-3f);
    EXPECT_NEAR(s.length, std::hypot(row.move.x, row.move.y), 1e-3f);
    EXPECT_EQ(all.back(), row.direction ? std::string("swipe:") + row.direction : std::string("up:0"));
  }
  // The quadrant edges belong to the direction clockwise after them.
  EXPECT_EQ(SwipeInfo::DirectionOf(315.f), SwipeInfo::Direction::UP);
  EXPECT_EQ(SwipeInfo::DirectionOf(45.f), SwipeInfo::Direction::RIGHT);
  EXPECT_EQ(SwipeInfo::DirectionOf(44.999f), SwipeInfo::Direction::UP);
  EXPECT_EQ(SwipeInfo::DirectionOf(225.f), SwipeInfo::Direction::LEFT);
}

TEST(TouchManagerTest, SwipeHeldLongerThanItsMaxDurationIsCancelled) {
  TouchWorld w;
  w.input().Press(0, kCentre);
  w.Frame();
  for (int i = 0; i < 22; ++i) w.Frame();  // 1.1 s
  w.input().Release(0, kCentre + Vector2(0.f, 900.f));
  EXPECT_EQ(w.Frame(), (Log{"up:0"}));
  EXPECT_TRUE(w.manager().swipe().cancelled);
}

TEST(TouchManagerTest, PinchAndTurnInTwoFingerMode) {
  TouchWorld w([](TouchManagerSettings& s) {
    s.MaxSimultaneousTouch = 2;
    s.overrideDoubleTouchMode = false;
    s.useTwoFingerTouch = true;
  });
  struct Row {
    int finger;
    Vector2 to;  // null move: both stay
    Log raised;
  };
  w.input().Press(0, {400.f, 1000.f});
  w.input().Press(1, {600.f, 1000.f});
  EXPECT_EQ(w.Frame(), Log{});  // nothing has moved yet
  const Row rows[] = {
      {1, {700.f, 1000.f}, {"pinch:100"}},                 // apart along the line: no turn
      {1, {700.f, 1100.f}, {"pinch:16", "turn:28"}},       // 18.4 degrees, times pi/2
      {1, {700.05f, 1100.f}, {}},                          // below both minimums
      {0, {300.f, 1000.f}, {"pinch:96", "turn:-6"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.to.x);
    w.input().MoveTo(row.finger, row.to);
    EXPECT_EQ(w.Frame(), row.raised);
  }
  EXPECT_EQ(w.manager().CurrentTouchState, TouchManager::TouchState::DOUBLE);
  w.input().Release(0, {300.f, 1000.f});
  w.Frame();  // the second finger alone does not leave the two-finger state yet
  w.Frame();
  EXPECT_EQ(w.manager().CurrentTouchState, TouchManager::TouchState::NONE);
  EXPECT_FLOAT_EQ(PinchDetector::Angle(0, 0, 0, -1), 270.f);
}

TEST(TouchManagerTest, FingerRules) {
  {  // One slot: a second finger is ignored, also after the first lifts; negative ids too.
    TouchWorld w;
    w.input().Press(0, kCentre);
    w.input().Press(1, kCentre);
    w.input().Press(-1, kCentre);
    EXPECT_EQ(w.Frame(), (Log{"down:0"}));
    w.input().Release(0, kCentre);
    EXPECT_EQ(w.Frame(), (Log{"tap:0", "up:0"}));
    EXPECT_EQ(w.Frame(), Log{});
  }
  {  // Outside the zone: nothing, and the touches after it wait for the next frame.
    TouchWorld w([](TouchManagerSettings& s) {
      s.MaxSimultaneousTouch = 2;
      s.touchRectArea = engine::Rect(0.f, 0.f, 0.5f, 1.f);
    });
    w.input().Press(0, {800.f, 100.f});
    w.input().Press(1, {100.f, 100.f});
    EXPECT_EQ(w.Frame(), Log{});
    w.settings->touchZoneInverse = true;
    EXPECT_EQ(w.Frame(), (Log{"down:0", "held:0"}));  // first seen while held: down, then held
    EXPECT_EQ(w.manager().Finger(0)->start, Vector2(800.f, 100.f));
  }
  {  // A cancelled touch raises no up; its record waits for the next press of that finger.
    TouchWorld w;
    w.input().Press(0, kCentre);
    w.Frame();
    w.input().Cancel(0, kCentre);
    EXPECT_EQ(w.Frame(), Log{});
    EXPECT_NE(w.manager().Finger(0), nullptr);
    w.input().Press(0, kCentre);
    EXPECT_EQ(w.Frame(), (Log{"down:0"}));
  }
  {  // Inactive input raises nothing.
    TouchWorld w;
    w.handler->SetActive(false);
    w.input().Tap(0, kCentre);
    EXPECT_EQ(w.Frame(), Log{});
    EXPECT_EQ(w.Frame(), Log{});
  }
}

TEST(TouchManagerTest, MoveTypesDragAndOneShotLists) {
  TouchWorld w([](TouchManagerSettings& s) {
    s.useMoveType = true;
    s.useDragRestriction = true;
  });
  // Thresholds are zero until set: the first moving held frame reports, once per touch.
  w.input().Drag(0, kCentre, kCentre + Vector2(-200.f, 0.f), 2);
  EXPECT_EQ(w.Frame(), (Log{"down:0"}));
  EXPECT_EQ(w.Frame(), (Log{"held:0", "move:4"}));
  EXPECT_EQ(w.Frame(), (Log{"held:0"}));
  EXPECT_EQ(w.Frame(), (Log{"upDrag:0", "tap:0", "up:0"}));  // 200 px > 10 % of the width

  int nextTaps = 0;
  w.manager().OnNextTap.Subscribe([&](const FingerTouch&) {
    ++nextTaps;
    // Added while the list is raised: waits for the next release.
    w.manager().OnNextTap.Subscribe([&](const FingerTouch&) { nextTaps += 10; });
  });
  w.manager().SetSensitivity(0.5f);  // 540 and 960 pixels per second
  w.input().Drag(0, kCentre, kCentre + Vector2(0.f, 50.f), 1);  // 1000 px/s upward
  w.Frame();
  EXPECT_EQ(w.Frame(), (Log{"held:0", "move:1"}));
  w.Frame();
  EXPECT_EQ(nextTaps, 1);
  w.input().Tap(0, kCentre);
  w.Frame();
  w.Frame();
  EXPECT_EQ(nextTaps, 11);
  EXPECT_EQ(w.manager().MoveTypeTresholds, Vector2(540.f, 960.f));
}

}  // namespace
