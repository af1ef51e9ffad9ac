// The app's first scene run headless with the sample touch timeline: the joystick walks the
// player across the first level once play has started.
#include <gtest/gtest.h>

#include "_Game/InputUtils/Joystick.h"
#include "_Game/InputUtils/JoystickDisplay.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Player/WalkController.h"
#include "core/BeforeFirstScene.h"
#include "core/TempDataDir.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/TouchTimeline.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

TEST(TouchWalkTest, TheSampleTimelineWalksThePlayerAcrossTheFirstLevel) {
  TempDataDir data;
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  engine::Engine eng(config);
  CorvalleTools::Core::BeforeFirstScene::Run();
  ASSERT_TRUE(eng.scenes().LoadBuildList("build"));
  eng.scenes().LoadScene(0, engine::LoadSceneMode::Single);
  const auto timeline = engine::TouchTimeline::Load(std::string(GRAVELMARCH_ASSETS_DIR) + "/../app/input/walk-across.json");
  timeline.QueueOn(engine::ScriptedInput::Get(), 1.0 / 60.0);

  auto player = [] {
    auto* level = Gravelmarch::LevelController::Instance();
    return level ? level->PlayerCharacter.get() : nullptr;
  };
  // The tap at 6.5 s dismisses the start screen; the walk starts at 8 s.
  for (int i = 0; i < 8 * 60; ++i) eng.Step(1.0 / 60.0);
  ASSERT_NE(player(), nullptr);
  ASSERT_TRUE(player()->IsEnabled());
  const engine::Vector3 start = player()->transform()->position();
  for (int i = 0; i < 60; ++i) eng.Step(1.0 / 60.0);
  // The finger is down: the joystick's display shows its ring where the finger went down.
  auto* joystick = InputUtils::Joystick::Instance();
  ASSERT_NE(joystick, nullptr);
  EXPECT_TRUE(joystick->IsOn());
  InputUtils::JoystickDisplay* display = joystick->Display();
  ASSERT_NE(display, nullptr);
  EXPECT_FLOAT_EQ(display->_canvasGroup->alpha, 1.f);
  const float scale = display->transform()->localScale().x;
  EXPECT_NEAR(display->_border->anchoredPosition().x * scale, 540.f, 1e-2f);
  EXPECT_NEAR(display->_border->anchoredPosition().y * scale, 600.f, 1e-2f);
  for (int i = 0; i < 4 * 60; ++i) eng.Step(1.0 / 60.0);
  const engine::Vector3 end = player()->transform()->position();
  // A second to the left, then up past the middle of the level, stopped by the middle wall.
  EXPECT_LT(end.x, start.x - 4.f);
  EXPECT_GT(end.z, start.z + 10.f);
  EXPECT_LT(end.z, 5.6f);
  EXPECT_NEAR(end.y, 0.f, 1e-2f);
  EXPECT_TRUE(player()->WalkController()->IsGrounded());
  EXPECT_EQ(player()->WalkController()->WalkSpeedPercent(), 0.f);  // the finger is up: standing
}

}  // namespace
