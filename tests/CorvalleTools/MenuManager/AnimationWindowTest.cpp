// A UI animation as the window draws it, on a virtual display: the quest completion swells
// its panel and puts it back.
#include <gtest/gtest.h>

#include <string>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

namespace {

using namespace engine;

class AnimationWindow : public gmtest::WindowTest {
 protected:
  // Width in pixels of the white run across the middle row of a screenshot.
  int WhiteWidth(const std::string& name) {
    Texture2D shot;
    const auto taken = Shoot("ui-animation-" + name, shot);
    EXPECT_TRUE(taken);
    if (!taken) return -1;
    int white = 0;
    for (int x = 0; x < shot.width(); ++x) {
      const Color c = shot.GetPixel(x, shot.height() / 2);
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
    }
    return white;
  }
};

TEST_F(AnimationWindow, QuestCompletionSwellsThePanelAndPutsItBack) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  GameObject::Create("Main Camera")->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject* canvas = CreateUiObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto* panel = static_cast<RectTransform*>(CreateUiObject("Panel", canvas->transform())->transform());
  panel->SetSizeDelta({400.f, 200.f});
  panel->gameObject()->AddComponent<Image>();
  RunFrames(10);
  const int rest = WhiteWidth("rest");

  auto* completion = eng.assets().Load<CorvalleTools::Menus::AnimationSettings>("Menus/Animations/QuestComplete");
  ASSERT_NE(completion, nullptr);
  CorvalleTools::Menus::AnimationService::Play(panel, completion);
  RunFrames(12);  // about the swell's top, a third of the way through
  const int swollen = WhiteWidth("swollen");
  RunFrames(40);
  const int after = WhiteWidth("after");

  EXPECT_GT(rest, 0);
  EXPECT_GT(swollen, rest * 1.1) << "rest " << rest << ", swollen " << swollen;
  EXPECT_NEAR(after, rest, 2);
}

}  // namespace
