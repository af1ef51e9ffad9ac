/*
 * Sends scripted touches through the touch handler and joystick to the player character, which
 * steers the walk, and reads the outcome from the player's position. Enabling or disabling the
 * character does the same to its walk.
 */
#include <gtest/gtest.h>

#include "_Game/InputUtils/Joystick.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Player/WalkTestKit.h"
#include "engine/input/ScriptedInput.h"
#include "framework/TouchInput/TouchInputHandler.h"

namespace {

// Screen up is the move reference's forward: a drag up walks the player along +z.
TEST(PlayerCharacterWalkTest, TheJoystickWalksThePlayerOnlyWhileEnabled) {
  walktest::WalkWorld w;
  w.walk->SetIsEnabled(false);
  auto* touch = engine::GameObject::Create("Touch");
  touch->AddComponent<CorvalleTools::TouchInput::TouchInputHandler>()->SetActive(true);
  auto* joystick = engine::GameObject::Create("Joystick")->AddComponent<InputUtils::Joystick>();
  // Both keys have slope 1, so the curve is a straight line and the response equals the input.
  joystick->_responseCurve = engine::AnimationCurve({{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}});
  auto* player = w.player->AddComponent<Gravelmarch::PlayerCharacter>();
  auto& input = engine::ScriptedInput::Get();

  input.Press(0, {540.f, 500.f});
  w.Step();
  input.MoveTo(0, {540.f, 700.f});
  w.Step(10);
  EXPECT_NEAR(w.position().z, 0.f, 1e-5f);  // not enabled yet

  player->SetIsEnabled(true);
  EXPECT_TRUE(w.walk->IsEnabled());
  input.MoveTo(0, {540.f, 701.f});
  // 50 steps are one second, at most 5 units at full speed; 4 leaves room for getting going.
  w.Step(50);
  EXPECT_GT(w.position().z, 4.f);
  EXPECT_NEAR(w.position().x, 0.f, 1e-3f);

  input.Release(0, {540.f, 701.f});
  w.Step(30);
  const float stopped = w.position().z;
  w.Step(10);
  EXPECT_NEAR(w.position().z, stopped, 1e-5f);  // eased back to zero: standing

  player->SetIsEnabled(false);
  // A full new drag, so standing still is due to the disabled player and not to a missing touch.
  input.Drag(0, {540.f, 500.f}, {540.f, 900.f}, 5);
  w.Step(20);
  EXPECT_NEAR(w.position().z, stopped, 1e-5f);
  EXPECT_FALSE(w.walk->IsEnabled());
}

}  // namespace
