/*
 * Feeds health changes through two bars into one portrait and reads the result from its fill
 * image, dead object and level text. Setup ties the portrait to one bar and drops the earlier one;
 * a death cuts the tie and a repair makes it again. Each step raises an event on a bar afterwards,
 * to show whether the portrait still listens.
 */
#include <gtest/gtest.h>

#include "_Game/Menus/UiRobotPortrait.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

using Gravelmarch::HealthBar;
using Gravelmarch::Menus::UiRobotPortrait;

TEST(UiRobotPortraitTest, FollowsOnlyTheLastBarItWasGivenThroughAnUpgradeAndADeath) {
  engine::Engine eng;
  engine::GameObject* go = engine::CreateUiObject("Slot");
  auto* portrait = go->AddComponent<UiRobotPortrait>();
  portrait->_healthFillImage = engine::CreateUiObject("Fill", go->transform())->AddComponent<engine::Image>();
  portrait->_deadObject = engine::CreateUiObject("Dead", go->transform());
  portrait->_levelText = engine::CreateUiObject("Level", go->transform())->AddComponent<engine::Text>();
  auto* oldBar = engine::GameObject::Create("OldBar")->AddComponent<HealthBar>();
  auto* newBar = engine::GameObject::Create("NewBar")->AddComponent<HealthBar>();
  auto fill = [&] { return portrait->_healthFillImage->fillAmount(); };

  // A new bar starts as full health: the fill is 1 before the bar has raised anything.
  portrait->Setup({}, {}, oldBar, 1);
  EXPECT_FLOAT_EQ(fill(), 1.f);
  EXPECT_FALSE(portrait->_deadObject->activeSelf());
  oldBar->Refreshed.Raise(0.5f);
  EXPECT_FLOAT_EQ(fill(), 0.5f);

  // Upgraded: the old body goes back to the pool and lives again as another robot.
  portrait->Setup({}, {}, newBar, 2);
  EXPECT_EQ(portrait->_levelText->text(), "2");
  // The old bar speaks after the switch; had its subscription stayed, the fill would drop to 0.1.
  oldBar->Refreshed.Raise(0.1f);
  EXPECT_FLOAT_EQ(fill(), 1.f);
  newBar->Refreshed.Raise(0.75f);
  EXPECT_FLOAT_EQ(fill(), 0.75f);

  portrait->RobotDied();
  EXPECT_FLOAT_EQ(fill(), 0.f);
  EXPECT_TRUE(portrait->_deadObject->activeSelf());
  newBar->Refreshed.Raise(0.9f);
  EXPECT_FLOAT_EQ(fill(), 0.f);
  // The same bar is given again, so the repair must subscribe anew after the death let go of it.
  portrait->RobotRepaired(newBar);
  newBar->Refreshed.Raise(0.6f);
  EXPECT_FLOAT_EQ(fill(), 0.6f);

  // Without a bar: the wreck picture and an empty fill.
  portrait->Setup({}, {}, nullptr, 3);
  EXPECT_FLOAT_EQ(fill(), 0.f);
  EXPECT_TRUE(portrait->_deadObject->activeSelf());
  newBar->Refreshed.Raise(0.4f);
  EXPECT_FLOAT_EQ(fill(), 0.f);
}

}  // namespace
