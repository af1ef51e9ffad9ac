/*
 * Checks three screen-wide inputs that differ in their reference: a joystick with a fixed origin,
 * a control that maps the whole screen, and a swipe that reads the movement of each frame. Each
 * widget is created inactive, configured and then activated, after which touches and frames drive
 * it.
 */
#include <gtest/gtest.h>

#include "_Game/InputUtils/ScreenControl.h"
#include "_Game/InputUtils/ScreenJoystick.h"
#include "_Game/InputUtils/Swipe.h"
#include "framework/TouchInput/TouchTestKit.h"

namespace {

using engine::Vector2;
using touchtest::TouchWorld;

engine::AnimationCurve Squared() { return engine::AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 2.f, 2.f}}); }

// Returns the component on an inactive object. The caller sets its fields and must activate the
// object afterwards.
template <class W>
W* Add(const char* name) {
  auto* go = engine::GameObject::Create(name);
  go->SetActive(false);
  W* w = go->AddComponent<W>();
  return w;
}

TEST(ScreenWidgetsTest, ScreenJoystickMeasuresBothAxesAgainstHalfTheWidth) {
  TouchWorld world;
  auto* j = Add<InputUtils::ScreenJoystick>("ScreenJoystick");
  j->_originPercent = {0.5f, 0.5f};
  j->_responseCurve = Squared();
  j->_useGravity = false;
  j->gameObject()->SetActive(true);
  EXPECT_EQ(InputUtils::ScreenJoystick::Instance(), j);
  const float half = Squared().Evaluate(0.5f);
  // The origin is the screen centre (540, 960), and 270 is half of the 540 half-width. The
  // vertical drag below uses the same 270, not half the height.
  world.input().Press(0, {540.f + 270.f, 960.f});
  world.Frame();
  EXPECT_NEAR(j->Input().x, half, 1e-5f);
  EXPECT_EQ(j->Input().y, 0.f);
  world.input().MoveTo(0, {540.f, 960.f - 270.f});
  world.Frame();
  EXPECT_NEAR(j->Input().y, -half, 1e-5f);
  world.input().MoveTo(0, {0.f, 1900.f});  // beyond half the width: the curve's end
  world.Frame();
  EXPECT_NEAR(j->Input().x, -1.f, 1e-5f);
  EXPECT_NEAR(j->Input().y, 1.f, 1e-5f);
  world.input().Release(0, {0.f, 1900.f});
  world.Frame();
  EXPECT_FALSE(j->IsOn());
  EXPECT_NEAR(j->Input().x, -1.f, 1e-5f);  // no gravity: the value stays
}

TEST(ScreenWidgetsTest, ScreenControlMapsTheScreenToMinusOneToOne) {
  TouchWorld world;
  auto* c = Add<InputUtils::ScreenControl>("ScreenControl");
  c->gameObject()->SetActive(true);
  struct Row {
    Vector2 at, input;
  };
  // Pixel 1079 gives 539 / 540, about 0.998, which is why the checks allow 2e-3.
  const Row rows[] = {{{540.f, 960.f}, {0.f, 0.f}}, {{1079.f, 1919.f}, {1.f, 1.f}}, {{0.f, 0.f}, {-1.f, -1.f}}};
  for (const Row& row : rows) {
    // A tap is pressed and released together, so the input is read in its first frame and IsOn
    // only after the second.
    world.input().Tap(0, row.at);
    world.Frame();
    EXPECT_NEAR(c->Input().x, row.input.x, 2e-3f);
    EXPECT_NEAR(c->Input().y, row.input.y, 2e-3f);
    world.Frame();
    EXPECT_FALSE(c->IsOn());
  }
}

TEST(ScreenWidgetsTest, SwipeFollowsTheFramesMovementAndEasesBack) {
  TouchWorld world;
  auto* s = Add<InputUtils::Swipe>("Swipe");
  s->_responseCurve = engine::AnimationCurve({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}});
  s->_size = 2.f;  // 200 pixels a frame is full speed
  s->gameObject()->SetActive(true);
  world.input().Press(0, {100.f, 100.f});
  world.Frame();
  EXPECT_EQ(s->Origin(), Vector2(100.f, 100.f));
  world.input().MoveTo(0, {200.f, 100.f});
  world.Frame();
  EXPECT_NEAR(s->Input().x, 0.5f, 1e-5f);
  world.Frame();  // no movement this frame
  EXPECT_EQ(s->Input(), Vector2(0.f));
  // 300 pixels in one frame exceed the 200 of full speed, so the input stops at 1.
  world.input().MoveTo(0, {200.f, 400.f});
  world.Frame();
  EXPECT_NEAR(s->Input().y, 1.f, 1e-5f);
  world.input().Release(0, {200.f, 400.f});
  for (int i = 0; i < 8; ++i) world.Frame();
  EXPECT_EQ(s->Point(), Vector2(200.f, 400.f));
  EXPECT_EQ(s->Input(), Vector2(0.f));
}

}  // namespace
