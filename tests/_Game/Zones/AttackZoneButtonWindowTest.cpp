// The attack button template drawn by the OpenGL window on a virtual display: shown, it stands
// red in front of the camera; hidden, it is gone once its hide time is over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "_Game/Zones/AttackZoneButton.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/DesktopWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/images/Texture2D.h"
#include "support/ImageFile.h"
#include "support/VirtualDisplay.h"

using namespace engine;
using Gravelmarch::AttackZoneButton;

namespace {

Color FaceOf(DesktopWindow& window, Engine& eng, const std::string& name) {
  window.RequestScreenshot();
  eng.Step(1.0 / 60.0);
  const auto file = std::filesystem::temp_directory_path() /
                    ("gravelmarch-attack-button-" + name + "-" + std::to_string(::getpid()) + ".png");
  std::string error;
  EXPECT_TRUE(window.SaveScreenshot(file.string(), error)) << error;
  Texture2D shot;
  EXPECT_TRUE(gmtest::DecodeImageFile(file, shot));
  // Above the label, inside the button's face.
  return shot.GetPixel(shot.width() / 2, static_cast<int>(shot.height() * 0.58f));
}

void RunFrames(DesktopWindow& window, Engine& eng, int frames) {
  for (int i = 0; i < frames; ++i) {
    window.PumpEvents();
    eng.Step(1.0 / 60.0);
  }
}

TEST(AttackZoneButtonWindow, ShownItStandsRedHiddenItIsGone) {
  GM_NEED_DISPLAY();
  EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  Engine eng(config);
  std::string error;
  auto window = DesktopWindow::Open(eng, {}, error);
  ASSERT_NE(window, nullptr) << error;

  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0.f, 2.f, -4.f});
  camGo->transform()->SetEulerAngles({26.57f, 0.f, 0.f});
  auto* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.2f, 0.3f, 0.5f, 1.f);
  auto* tmpl = eng.assets().Load<GameObject>("Templates/Zones/AttackZoneButton");
  ASSERT_NE(tmpl, nullptr);
  GameObject* go = Instantiate(*tmpl);
  go->SetActive(true);
  auto* button = go->GetComponent<AttackZoneButton>();

  button->Show();
  RunFrames(*window, eng, 40);
  const Color shown = FaceOf(*window, eng, "shown");
  EXPECT_GT(shown.r, shown.b + 0.3f) << "shown " << shown.r << "," << shown.g << "," << shown.b;

  button->Hide();
  RunFrames(*window, eng, 70);
  const Color hidden = FaceOf(*window, eng, "hidden");
  EXPECT_GT(hidden.b, hidden.r + 0.15f) << "hidden " << hidden.r << "," << hidden.g << "," << hidden.b;
}

}  // namespace
