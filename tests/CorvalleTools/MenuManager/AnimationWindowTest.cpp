// A UI animation as the window draws it, on a virtual display: the quest completion swells
// its panel and puts it back.
#include <gtest/gtest.h>

#include "support/ImageFile.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/DesktopWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/VirtualDisplay.h"

namespace {

using namespace engine;

// Width in pixels of the white run across the middle row of a screenshot.
int WhiteWidth(DesktopWindow& window, Engine& eng, const std::string& name) {
  window.RequestScreenshot();
  eng.Step(1.0 / 60.0);
  const auto file = std::filesystem::temp_directory_path() / ("gravelmarch-ui-animation-" + name + "-" +
                                                              std::to_string(::getpid()) + ".png");
  std::string error;
  EXPECT_TRUE(window.SaveScreenshot(file.string(), error)) << error;
  Texture2D shot;
  if (!gmtest::DecodeImageFile(file, shot)) return -1;
  int white = 0;
  for (int x = 0; x < shot.width(); ++x) {
    const Color c = shot.GetPixel(x, shot.height() / 2);
    if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
  }
  return white;
}

TEST(AnimationWindow, QuestCompletionSwellsThePanelAndPutsItBack) {
  GM_NEED_DISPLAY();
  EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  Engine eng(config);
  std::string error;
  auto window = DesktopWindow::Open(eng, {}, error);
  ASSERT_NE(window, nullptr) << error;
  GameObject::Create("Main Camera")->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  GameObject* canvas = CreateUiObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto* panel = static_cast<RectTransform*>(CreateUiObject("Panel", canvas->transform())->transform());
  panel->SetSizeDelta({400.f, 200.f});
  panel->gameObject()->AddComponent<Image>();
  for (int i = 0; i < 10; ++i) {
    window->PumpEvents();
    eng.Step(1.0 / 60.0);
  }
  const int rest = WhiteWidth(*window, eng, "rest");

  auto* completion = eng.assets().Load<CorvalleTools::Menus::AnimationSettings>("Menus/Animations/QuestComplete");
  ASSERT_NE(completion, nullptr);
  CorvalleTools::Menus::AnimationService::Play(panel, completion);
  for (int i = 0; i < 12; ++i) {  // about the swell's top, a third of the way through
    window->PumpEvents();
    eng.Step(1.0 / 60.0);
  }
  const int swollen = WhiteWidth(*window, eng, "swollen");
  for (int i = 0; i < 40; ++i) {
    window->PumpEvents();
    eng.Step(1.0 / 60.0);
  }
  const int after = WhiteWidth(*window, eng, "after");

  EXPECT_GT(rest, 0);
  EXPECT_GT(swollen, rest * 1.1) << "rest " << rest << ", swollen " << swollen;
  EXPECT_NEAR(after, rest, 2);
}

}  // namespace
