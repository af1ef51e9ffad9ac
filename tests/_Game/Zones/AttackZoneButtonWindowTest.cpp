// The attack button template drawn by the OpenGL window on a virtual display: shown, it stands
// red in front of the camera; hidden, it is gone once its hide time is over.
#include <gtest/gtest.h>

#include "_Game/Zones/AttackZoneButton.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/images/Texture2D.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

using namespace engine;
using Gravelmarch::AttackZoneButton;

namespace {

class AttackZoneButtonWindow : public gmtest::WindowTest {
 protected:
  Color FaceOf(const std::string& name) {
    Texture2D shot;
    EXPECT_TRUE(Shoot("attack-button-" + name, shot));
    // Above the label, inside the button's face.
    return shot.GetPixel(shot.width() / 2, static_cast<int>(shot.height() * 0.58f));
  }
};

TEST_F(AttackZoneButtonWindow, ShownItStandsRedHiddenItIsGone) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());

  auto* camGo = GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->transform()->SetPosition({0.f, 2.f, -4.f});
  camGo->transform()->SetEulerAngles({26.57f, 0.f, 0.f});
  auto* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.2f, 0.3f, 0.5f, 1.f);
  GameObject* go = gmtest::SpawnTemplate(eng, "Templates/Zones/AttackZoneButton");
  ASSERT_NE(go, nullptr);
  auto* button = go->GetComponent<AttackZoneButton>();

  button->Show();
  RunFrames(40);
  const Color shown = FaceOf("shown");
  EXPECT_GT(shown.r, shown.b + 0.3f) << "shown " << shown.r << "," << shown.g << "," << shown.b;

  button->Hide();
  RunFrames(70);
  const Color hidden = FaceOf("hidden");
  EXPECT_GT(hidden.b, hidden.r + 0.15f) << "hidden " << hidden.r << "," << hidden.g << "," << hidden.b;
}

}  // namespace
