// The robot templates' primitive-built looks, drawn by the OpenGL window on a virtual
// display: each faction's colour shows where its robot stands.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/Screen.h"
#include "engine/services/images/Texture2D.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

using namespace engine;

namespace {

// Loads a robot template and places a switched-on copy. A missing template is recorded as a
// failure and returned as null, because a fatal ASSERT cannot be used in a function that returns a
// value; the caller has to check.
GameObject* Spawn(const char* path, Vector3 at) {
  auto* tmpl = Engine::Get().assets().Load<GameObject>(path);
  EXPECT_NE(tmpl, nullptr) << path;
  if (!tmpl) return nullptr;
  GameObject* robot = Instantiate(*tmpl, at, QuaternionIdentity());
  robot->SetActive(true);
  return robot;
}

using RobotLooksWindow = gmtest::WindowTest;

TEST_F(RobotLooksWindow, FactionColoursShowWhereTheRobotsStand) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());

  auto* cam = GameObject::Create("Main Camera");
  // The camera stands behind and above the origin, tilted 25 degrees down, so both robots, at -1.3
  // and 1.3 on x, are in view.
  cam->transform()->SetPosition({0, 3.5f, -6});
  cam->transform()->SetEulerAngles({25, 0, 0});
  cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  auto* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
  ground->mesh = "Plane";
  ground->SetSharedMaterial(eng.assets().Load<Material>("Materials/Ground"));
  GameObject* ally = Spawn("Templates/Robots/Ally/R01", {-1.3f, 0, 0});
  GameObject* enemy = Spawn("Templates/Robots/Enemy/R01", {1.3f, 0, 0});
  ASSERT_TRUE(ally && enemy);

  RunFrames(150);
  Texture2D shot;
  ASSERT_TRUE(Shoot("robot-looks", shot));
  Camera* camera = cam->GetComponent<Camera>();
  // Finds the colour drawn at a world point. The screenshot may differ in size from the screen, so
  // positions are scaled: x 100 on a screen 800 wide is pixel 200 in a shot 1600 wide.
  auto at = [&](Vector3 world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return shot.GetPixel(static_cast<int>(s.x * shot.width() / Screen::width()),
                         static_cast<int>(s.y * shot.height() / Screen::height()));
  };
  const Color allyBody = at(ally->transform()->position() + Vector3(0, 0.8f, 0));
  const Color enemyBody = at(enemy->transform()->position() + Vector3(0, 0.8f, 0));
  // Lies on the middle line between the robots and behind them, where just the ground is drawn.
  const Color floor = at({0, 0, 3});
  // Comparing channels with a margin of 0.25 tolerates lighting and shading, which an exact colour
  // would not.
  EXPECT_GT(allyBody.b, allyBody.r + 0.25f) << "ally " << allyBody.r << "," << allyBody.g << "," << allyBody.b;
  EXPECT_GT(enemyBody.r, enemyBody.b + 0.25f) << "enemy " << enemyBody.r << "," << enemyBody.g << "," << enemyBody.b;
  EXPECT_GT(floor.g, floor.b) << "ground " << floor.r << "," << floor.g << "," << floor.b;
}

}  // namespace
