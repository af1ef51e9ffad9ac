/*
 * Drives a level progress bar inside a menu world and checks when its fill value may change: not
 * while hidden, gradually while shown.
 */
#include <gtest/gtest.h>

#include "../../CorvalleTools/MenuManager/MenuWorld.h"
#include "_Game/Menus/MenuWidgets.h"

namespace {

using Gravelmarch::Menus::MenuLevelProgress;

TEST(MenuWidgetsTest, LevelProgressGlidesWhileShownAndOnlySetupJumps) {
  menutest::MenuWorld w;
  engine::GameObject* go = engine::CreateUiObject("MenuLevelProgress", w.managerObject->transform());
  auto* progress = go->AddComponent<MenuLevelProgress>();
  progress->_levelInfoText = engine::CreateUiObject("Level", go->transform())->AddComponent<engine::Text>();
  progress->_fillMask = engine::CreateUiObject("Fill", go->transform())->AddComponent<engine::Image>();
  w.Start();

  progress->Refresh(0.5f);  // hidden: nothing
  EXPECT_FLOAT_EQ(progress->CurrentValue(), 0.f);
  // Level 0 has no label: the text is emptied and no "0" is written.
  progress->Setup(0);
  EXPECT_EQ(progress->_levelInfoText->text(), "");
  progress->Setup(12);
  EXPECT_EQ(progress->_levelInfoText->text(), "12");

  progress->ShowImmediately();
  progress->Refresh(0.8f);
  // Half way in time the value is near 0.4, half of 0.8; the next step makes 0.175 s in all, past
  // the glide's end.
  w.Step(0.075f);
  EXPECT_NEAR(progress->CurrentValue(), 0.4f, 0.06f);
  w.Step(0.1f);
  EXPECT_FLOAT_EQ(progress->_fillMask->fillAmount(), 0.8f);
}

}  // namespace
