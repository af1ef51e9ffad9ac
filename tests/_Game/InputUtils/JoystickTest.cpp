/*
 * Feeds scripted touches to a joystick and checks the input it derives, the down and up events it
 * raises, and the display that follows it. A touch sets the origin, its offset goes through a
 * response curve to become the input, and a release lets that input ease back to zero. The fixture
 * records input changes and events in separate lists, so tests can check exact sequences. A touch
 * takes effect when a frame runs, so steps follow the pattern of queuing a touch and then calling
 * Frame.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "_Game/InputUtils/Joystick.h"
#include "_Game/InputUtils/JoystickDisplay.h"
#include "engine/input/Input.h"
#include "engine/math/Vec.h"
#include "framework/TouchInput/TouchTestKit.h"

namespace {

using engine::Vector2;
using InputUtils::Joystick;
using touchtest::Log;
using touchtest::TouchWorld;

const Vector2 kStart{500.f, 800.f};

// Ease-in response: curve(0.5) = 0.25, curve(1) = 1.
engine::AnimationCurve Response() { return engine::AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 2.f, 2.f}}); }

// A touch world with one joystick at its defaults apart from the curve. The handlers capture this,
// so an instance must stay where it was built and not be copied or moved.
struct JoystickWorld : TouchWorld {
  engine::Ref<Joystick> joystick;
  std::vector<Vector2> changes;
  Log events;
  JoystickWorld() {
    auto* go = engine::GameObject::Create("Joystick");
    // The object stays inactive until the curve is assigned, so the joystick becomes active with
    // its settings in place.
    go->SetActive(false);
    joystick = go->AddComponent<Joystick>();
    joystick->_responseCurve = Response();
    go->SetActive(true);
    joystick->InputChanged.Subscribe([this](Vector2 v) { changes.push_back(v); });
    joystick->JoystickDown.Subscribe([this] { events.push_back("down"); });
    joystick->JoystickUp.Subscribe([this] { events.push_back("up"); });
  }
  // Down at kStart, then held at kStart + drag.
  void DownAndDrag(Vector2 drag) {
    // The press needs a frame of its own: it fixes the origin at kStart before the finger moves.
    input().Press(0, kStart);
    Frame();
    input().MoveTo(0, kStart + drag);
    Frame();
  }
};

TEST(JoystickTest, InputFollowsTheCurveInsideOnAndBeyondItsSize) {
  struct Row {
    Vector2 drag;
    float length;
  };
  // The lengths fit a size of 200: a drag of 100 is half, and the curve turns 0.5 into 0.25. A
  // drag of (120, 160) is exactly 200 long, and 400 is held at 1.
  const Row rows[] = {
      {{0.f, 0.f}, 0.f},          {{100.f, 0.f}, 0.25f},   {{0.f, -100.f}, 0.25f},
      {{120.f, 160.f}, 1.f},      {{200.f, 0.f}, 1.f},     {{-400.f, 0.f}, 1.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.drag.x + row.drag.y);
    JoystickWorld w;
    w.DownAndDrag(row.drag);
    EXPECT_TRUE(w.joystick->IsOn());
    EXPECT_EQ(w.joystick->Origin(), kStart);
    const Vector2 in = w.joystick->Input();
    EXPECT_NEAR(w.joystick->_responseCurve.Evaluate(0.5f), 0.25f, 1e-5f);
    EXPECT_NEAR(engine::Vec::Magnitude(in), row.length, 1e-4f);
    // A zero drag has no direction to compare, so the length check is enough for it.
    if (row.length > 0.f) {
      const Vector2 dir = engine::Vec::SafeNormalize(row.drag);
      EXPECT_NEAR(in.x, dir.x * row.length, 1e-4f);
      EXPECT_NEAR(in.y, dir.y * row.length, 1e-4f);
    }
    EXPECT_EQ(w.events, (Log{"down"}));
  }
}

TEST(JoystickTest, ReleaseEasesBackToZeroAndANewTouchStopsTheEasing) {
  JoystickWorld w;
  w.DownAndDrag({200.f, 0.f});
  // Drops the reports made by the drag, leaving just those of the easing.
  w.changes.clear();
  w.input().Release(0, kStart + Vector2(200.f, 0.f));
  for (int i = 0; i < 7; ++i) w.Frame();
  // 0.25 s in frames of 0.05 s: the first step at once, then a fifth less each frame, then zero.
  const float expected[] = {1.f, 0.8f, 0.6f, 0.4f, 0.2f, 0.f};
  ASSERT_EQ(w.changes.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(w.changes[i].x, expected[i], 1e-4f) << i;
  EXPECT_FALSE(w.joystick->IsOn());
  EXPECT_EQ(w.events, (Log{"down", "up"}));

  // Interrupted half-way: the down reports the eased value, the drag takes over after it.
  w.DownAndDrag({200.f, 0.f});
  // The two frames after this release report 1 and 0.8, so the new press finds the input at 0.8.
  w.input().Release(0, kStart);
  w.Frame();
  w.Frame();
  w.changes.clear();
  w.input().Press(0, kStart);
  w.Frame();
  w.Frame();
  ASSERT_EQ(w.changes.size(), 2u);
  EXPECT_NEAR(w.changes[0].x, 0.8f, 1e-4f);
  EXPECT_EQ(w.changes[1], Vector2(0.f));  // held at the start point
}

TEST(JoystickTest, TouchesThatBeginOverUiAreIgnoredWhenAsked) {
  JoystickWorld w;
  w.joystick->SetIgnoreOnUi(true);
  // Pointer 0 counts as being over the UI until the hook is cleared below. The hook is set through
  // a static call, and the second press must run without it.
  engine::Input::SetPointerOverUiHook([](int id) { return id == 0; });
  int singleDowns = 0;
  w.joystick->SingleActionOnDown.Subscribe([&] {
    ++singleDowns;
    // Subscribing from inside the handler tests the one-shot list: if this inner handler survived,
    // the next press would lift the count to 11.
    w.joystick->SingleActionOnDown.Subscribe([&] { singleDowns += 10; });  // dropped with the list
  });
  w.DownAndDrag({150.f, 0.f});
  EXPECT_FALSE(w.joystick->IsOn());
  EXPECT_EQ(w.joystick->Input(), Vector2(0.f));
  EXPECT_EQ(singleDowns, 1);
  w.input().Release(0, kStart);
  w.Frame();
  EXPECT_EQ(w.events, (Log{"up"}));  // the release still happens
  engine::Input::SetPointerOverUiHook({});
  w.input().Press(0, kStart);
  w.Frame();
  EXPECT_EQ(singleDowns, 1);
  EXPECT_TRUE(w.joystick->IsOn());
}

TEST(JoystickTest, CancelFocusLossAndPauseReleaseTheJoystick) {
  enum class How { Cancel, Focus, Pause, ForceUp };
  for (How how : {How::Cancel, How::Focus, How::Pause, How::ForceUp}) {
    SCOPED_TRACE(static_cast<int>(how));
    JoystickWorld w;
    w.DownAndDrag({200.f, 0.f});
    // Only the cancel travels through touch input and needs a frame. Focus loss, pause and ForceUp
    // must release the joystick before another frame runs.
    switch (how) {
      case How::Cancel: w.input().Cancel(0, kStart); w.Frame(); break;
      case How::Focus: w.eng.SendApplicationFocus(false); break;
      case How::Pause: w.eng.SendApplicationPause(true); break;
      case How::ForceUp: w.joystick->ForceUp(); break;
    }
    EXPECT_FALSE(w.joystick->IsOn());
    EXPECT_EQ(w.events, (Log{"down", "up"}));
    // The rest of a touch still down raises nothing, and the input eases to zero.
    if (how != How::Cancel) {
      w.input().MoveTo(0, kStart + Vector2(50.f, 0.f));
      w.Frame();
      w.input().Release(0, kStart);
    }
    for (int i = 0; i < 8; ++i) w.Frame();
    EXPECT_EQ(w.events, (Log{"down", "up"}));
    EXPECT_EQ(w.joystick->Input(), Vector2(0.f));
    w.joystick->ForceUp();  // while off: nothing
    EXPECT_EQ(w.events, (Log{"down", "up"}));
  }
}

TEST(JoystickTest, ZeroSizeAndZeroGravityTimeGiveZeroNotNaN) {
  JoystickWorld w;
  w.joystick->_size = 0.f;
  // With no easing time, the release below must bring the input to zero within one frame.
  w.joystick->_gravityTime = 0.f;
  w.DownAndDrag({100.f, 0.f});
  EXPECT_EQ(w.joystick->Input(), Vector2(0.f));
  w.joystick->_size = 200.f;
  w.input().MoveTo(0, kStart + Vector2(200.f, 0.f));
  w.Frame();
  w.input().Release(0, kStart);
  w.Frame();
  EXPECT_EQ(w.joystick->Input(), Vector2(0.f));
  for (Vector2 v : w.changes) EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));

  // Without gravity the value stays after release, with no further callback.
  JoystickWorld still;
  still.joystick->_useGravity = false;
  still.DownAndDrag({200.f, 0.f});
  // Counted after the drag, so any report caused by the release would change it.
  const std::size_t before = still.changes.size();
  still.input().Release(0, kStart);
  still.Frame();
  still.Frame();
  EXPECT_EQ(still.changes.size(), before);
  EXPECT_NEAR(still.joystick->Input().x, 1.f, 1e-4f);
}

TEST(JoystickTest, DisplayPlacesTheRingAndTheKnobAndFades) {
  JoystickWorld w;
  auto* displayGo = engine::GameObject::Create("Display", w.joystick->transform());
  displayGo->SetActive(false);
  auto* display = displayGo->AddComponent<InputUtils::JoystickDisplay>();
  display->_canvasGroup = displayGo->AddComponent<engine::CanvasGroup>();
  auto* ring = engine::CreateUiObject("Ring", displayGo->transform());
  auto* knob = engine::CreateUiObject("Knob", ring->transform());
  display->_border = static_cast<engine::RectTransform*>(ring->transform());
  display->_stick = static_cast<engine::RectTransform*>(knob->transform());
  display->_border->SetSizeDelta({160.f, 160.f});
  // The knob's reach is half the ring's width times this limit: 160 / 2 * 0.5 = 40. The scale of 2
  // set below does not change it, but it does turn the screen point (500, 800) into the anchored
  // position (250, 400).
  display->_stickLimit = 0.5f;
  displayGo->transform()->SetLocalScale({2.f, 2.f, 1.f});
  displayGo->SetActive(true);
  w.Frame();
  EXPECT_EQ(w.joystick->Display(), display);
  EXPECT_FLOAT_EQ(display->_canvasGroup->alpha, 0.f);
  EXPECT_FLOAT_EQ(display->Radius(), 40.f);

  w.DownAndDrag({200.f, 0.f});
  EXPECT_EQ(display->_border->anchoredPosition(), Vector2(250.f, 400.f));
  EXPECT_EQ(display->_stick->anchoredPosition(), Vector2(40.f, 0.f));
  for (int i = 0; i < 3; ++i) w.Frame();
  EXPECT_FLOAT_EQ(display->_canvasGroup->alpha, 1.f);
  w.input().Release(0, kStart);
  for (int i = 0; i < 8; ++i) w.Frame();
  EXPECT_FLOAT_EQ(display->_canvasGroup->alpha, 0.f);

  display->SetVisible(false);  // hidden: a down no longer fades it in
  w.DownAndDrag({200.f, 0.f});
  for (int i = 0; i < 3; ++i) w.Frame();
  EXPECT_FLOAT_EQ(display->_canvasGroup->alpha, 0.f);
}

}  // namespace
