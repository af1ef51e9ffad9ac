/*
 * Boots the game from its real build list and follows the log to the moment the level is ready,
 * then clicks the start screen's button. The log lines serve as the signals between boot, level
 * and menu, so the capture has to exist before the first scene loads. The menu's state is then
 * followed from shown through hiding to hidden, with gameplay on at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CorvalleTools/MenuManager/Curtain/Transitioner.h"
#include "CorvalleTools/MenuManager/MenuManager.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Menus/MenuStart.h"
#include "core/BeforeFirstScene.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PointerEvents.h"

namespace {

using Gravelmarch::Menus::MenuStart;

// Compares whole log lines, so a longer line that merely contains the text does not count.
bool Logged(const engine::LogCapture& cap, const std::string& text) {
  auto texts = cap.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The first scene's menu manager and curtain carry the level to its start screen; a tap
// on it starts play.
TEST(StartScreenBootTest, TheStartScreenShowsAtReadyToPlayAndATapStartsPlay) {
  TempDataDir data;
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  engine::Engine eng(config);
  engine::LogCapture cap;
  CorvalleTools::Core::BeforeFirstScene::Run();
  ASSERT_TRUE(eng.scenes().LoadBuildList("build"));
  eng.scenes().LoadScene(0, engine::LoadSceneMode::Single);
  // Steps at 60 frames a second for at most 600 frames, or 10 s of game time, and stops at the
  // line; the assertion after it turns a timeout into a failure.
  for (int i = 0; i < 60 * 10 && !Logged(cap, "Ready to play"); ++i) eng.Step(1.0 / 60.0);
  ASSERT_TRUE(Logged(cap, "Ready to play"));
  EXPECT_TRUE(CorvalleTools::Menus::MenuManager::Exists());
  EXPECT_TRUE(CorvalleTools::Menus::Transitioner::Exists());
  EXPECT_FALSE(cap.Contains("No MenuStart"));

  MenuStart* start = MenuStart::m_instance.get();
  ASSERT_TRUE(start);
  EXPECT_TRUE(start->IsShownOrAlmost());
  eng.RunFor(1.0);  // the show transition ends: the button now listens
  EXPECT_EQ(start->State(), CorvalleTools::Menus::Menu::States::Shown);
  EXPECT_FALSE(Logged(cap, "Start playing"));

  ASSERT_TRUE(start->_button);
  engine::ExecuteEvents::PointerClick(*start->_button->gameObject(), {});
  EXPECT_TRUE(Logged(cap, "Start playing"));
  EXPECT_EQ(start->State(), CorvalleTools::Menus::Menu::States::Hide);
  eng.RunFor(1.0);
  EXPECT_EQ(start->State(), CorvalleTools::Menus::Menu::States::Hidden);
  EXPECT_TRUE(Gravelmarch::LevelController::InGameplay);
}

}  // namespace
