// The sample input component's panels, drawn by the OpenGL window on a virtual display:
// a finger that is down shows its panel in the upper left corner.
#include <gtest/gtest.h>

#include "_Game/TouchInput/InputExample.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/Text.h"
#include "framework/TouchInput/TouchInputHandler.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

using namespace engine;
using CorvalleTools::TouchInput::FingerTouch;
using CorvalleTools::TouchInput::InputExample;
using CorvalleTools::TouchInput::TouchInputHandler;
using CorvalleTools::TouchInput::TouchManagerSettings;

namespace {

using InputExampleWindow = gmtest::WindowTest;

TEST_F(InputExampleWindow, AFingerDownShowsItsPanel) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());

  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.8f, 0.8f, 0.8f, 1.f);
  auto* touch = GameObject::Create("Touch");
  touch->SetActive(false);
  touch->AddComponent<TouchInputHandler>()->Settings = Asset::Create<TouchManagerSettings>("touchManagerSettings");
  touch->SetActive(true);
  GameObject* root = gmtest::SpawnTemplate(eng, "Templates/Samples/InputExample");
  ASSERT_NE(root, nullptr);
  auto* sample = root->GetComponent<InputExample>();

  FingerTouch finger;
  finger.id = 0;
  finger.start = {500.f, 900.f};
  finger.current = finger.previous = {530.f, 940.f};
  finger.holdDuration = 1.25f;
  sample->OnDown(finger);
  RunFrames(10);
  Texture2D shot;
  ASSERT_TRUE(Shoot("input-example", shot));
  // Fractions of the screen from the lower left: the panel spans 20..440 of 1080 across and
  // 20..220 of 1920 down from the top.
  auto at = [&](float fx, float fy) {
    return shot.GetPixel(static_cast<int>(fx * shot.width()), static_cast<int>(fy * shot.height()));
  };
  const Color panel = at(400.f / 1080.f, 1.f - 200.f / 1920.f);
  const Color outside = at(700.f / 1080.f, 1.f - 120.f / 1920.f);
  EXPECT_LT(panel.r, 0.35f) << "panel " << panel.r << "," << panel.g << "," << panel.b;
  EXPECT_GT(outside.r, 0.7f) << "background " << outside.r << "," << outside.g << "," << outside.b;
  std::vector<std::string> texts;
  for (Text* t : sample->PanelOf(0)->GetComponentsInChildren<Text>(true)) texts.push_back(t->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"0", "False", "50.00", "1.25"}));
}

}  // namespace
