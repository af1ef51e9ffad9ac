/*
 * Loads the real animation settings and menu templates from the game's assets and checks that they
 * are filled in and linked together. The metal counter is also instantiated and its bounce played
 * frame by frame, with AnimationService telling whether the panel is still being animated. The
 * quest, defeat and victory screens are checked on their templates alone, without playing
 * anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "_Game/Menus/MenuCurrencyInfo.h"
#include "_Game/Menus/MenuQuests.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "support/GameAssets.h"

namespace animtest {
namespace {

using CorvalleTools::Menus::AnimationPlayer;
using CorvalleTools::Menus::AnimationService;
using CorvalleTools::Menus::AnimationSettings;
using PlayBack = AnimationSettings::AnimationPlayBackType;

// An engine reading the game's data under assets/.
struct AssetsWorld {
  engine::Engine eng{gmtest::AssetsConfig()};
};

TEST(AnimationAssetsTest, SettingsLoadAndTheScreensPlayThem) {
  AssetsWorld w;
  for (const char* name : {"Bounce", "ButtonIdle", "ButtonClick", "QuestComplete"}) {
    // Adds the asset's name to a failure message, as the checks below are the same for all four.
    SCOPED_TRACE(name);
    auto* s = w.eng.assets().Load<AnimationSettings>(std::string("Menus/Animations/") + name);
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->Duration(), 0.f);
    ASSERT_FALSE(s->_modules.empty());
    // A list with entries is not enough: an entry that is null fails too.
    for (auto& m : s->_modules) EXPECT_NE(m.get(), nullptr);
  }
  EXPECT_EQ(w.eng.assets().Load<AnimationSettings>("Menus/Animations/ButtonIdle")->PlayBackType(), PlayBack::Loop);

  // The metal counter's bounce swells its panel and puts it back.
  auto* counterTemplate = w.eng.assets().Load<engine::GameObject>("Templates/Menus/MenuCurrencyInfo");
  ASSERT_NE(counterTemplate, nullptr);
  // The animation plays on a copy, as it changes the panel's scale.
  engine::GameObject* counter = engine::Instantiate(*counterTemplate);
  AnimationPlayer* bounce = counter->GetComponent<Gravelmarch::Menus::MenuCurrencyInfo>()->_bounceAnimation.get();
  ASSERT_NE(bounce, nullptr);
  auto* panel = static_cast<engine::RectTransform*>(bounce->transform());
  bounce->Play();
  // The panel counts as animated as soon as Play returns, before any frame has run.
  EXPECT_TRUE(AnimationService::IsAnimated(panel));
  float peak = 0.f;
  // Thirty frames make half a second, and the bounce has to be over by then. Keeping the largest
  // scale catches the swell on whichever frame it peaks, so the test does not depend on the
  // curve's exact timing.
  for (int i = 0; i < 30; ++i) {
    w.eng.Step(1.f / 60.f);
    peak = std::max(peak, panel->localScale().x);
  }
  EXPECT_GT(peak, 1.1f);
  EXPECT_NEAR(panel->localScale().x, 1.f, 1e-4f);
  EXPECT_FALSE(AnimationService::IsAnimated(panel));

  auto* quests = w.eng.assets().Load<engine::GameObject>("Templates/Menus/MenuQuests");
  // Only the link to the animation is tested here, as a null check.
  EXPECT_TRUE(quests->GetComponent<Gravelmarch::Menus::MenuQuests>()->_completeAnimation);
  for (const char* screen : {"Templates/Menus/MenuDefeat", "Templates/Menus/MenuVictory"}) {
    auto* button = w.eng.assets().Load<engine::GameObject>(screen)->GetComponentInChildren<CorvalleTools::Menus::MenuButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->_activeAnimation);
    EXPECT_TRUE(button->_clickAnimation);
  }
}

}  // namespace
}  // namespace animtest
