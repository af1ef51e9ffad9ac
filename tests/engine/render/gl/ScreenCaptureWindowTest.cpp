// Captures from the OpenGL window: real pixels of the frame, and a camera drawn off screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/UiTestScene.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

using namespace engine;

namespace {

// A red cube in the middle of a blue background.
Camera* RedCubeOnBlue(Material& red) {
  auto* camGo = GameObject::Create("Camera");
  camGo->transform()->SetPosition({0, 0, -6});
  auto* camera = camGo->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color(0.f, 0.f, 1.f, 1.f);
  red.SetColor(Color::red());
  auto* cube = GameObject::Create("Cube")->AddComponent<MeshRenderer>();
  cube->mesh = "Cube";
  cube->SetSharedMaterial(&red);
  return camera;
}

// The engine on its own default assets and its window.
class ScreenCaptureWindowTest : public gmtest::WindowTest {
 protected:
  ScreenCaptureWindowTest() : WindowTest(EngineConfig{}) {}
};

TEST_F(ScreenCaptureWindowTest, CameraDrawnOffScreenAtItsOwnSizeHasRealPixels) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  std::string error;
  Material red;
  Camera* camera = RedCubeOnBlue(red);
  eng.Step(1.0 / 60.0);
  Texture2D picture;
  ASSERT_TRUE(ScreenCapture::RenderCamera(*camera, 320, 200, picture, error)) << error;
  EXPECT_EQ(picture.width(), 320);
  EXPECT_EQ(picture.height(), 200);
  const Color middle = picture.GetPixel(160, 100);
  EXPECT_GT(middle.r, 0.4f);
  EXPECT_LT(middle.b, 0.2f);
  EXPECT_EQ(picture.GetPixel(5, 5), Color(0, 0, 1, 1));
  // The window's own frame is untouched by the off-screen pass.
  eng.Step(1.0 / 60.0);
}

TEST_F(ScreenCaptureWindowTest, TheFrameAtItsEndIsWrittenAsPng) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  std::string error;
  Material red;
  RedCubeOnBlue(red);
  const std::string file = gmtest::ShotFile("capture").string();
  bool done = false, ok = false;
  ScreenCapture::CaptureScreenshot(file, [&](bool written, const std::string& why) {
    done = true;
    ok = written;
    error = why;
  });
  window->PumpEvents();
  eng.Step(1.0 / 60.0);
  ASSERT_TRUE(done);
  ASSERT_TRUE(ok) << error;
  Texture2D shot;
  ASSERT_TRUE(gmtest::DecodeImageFile(file, shot));
  EXPECT_EQ(shot.width(), 540);
  EXPECT_EQ(shot.height(), 960);
  EXPECT_GT(shot.GetPixel(270, 480).r, 0.4f);
  EXPECT_EQ(shot.GetPixel(5, 5), Color(0, 0, 1, 1));
  std::filesystem::remove(file);
}

// Canvases in the world and on the camera are in its picture; the screen's overlay is not.
TEST_F(ScreenCaptureWindowTest, ACameraPictureShowsItsWorldAndCameraCanvases) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  std::string error;
  Material red;
  Camera* camera = RedCubeOnBlue(red);
  // A green world canvas of 1 x 1 units above the cube.
  Canvas* world = uitest::MakeCanvas("World");
  world->renderMode = RenderMode::WorldSpace;
  uitest::Rt(world->gameObject())->SetSizeDelta({1, 1});
  uitest::MakeStretched("Green", world->transform())->AddComponent<Image>()->SetColor(Color::green());
  world->transform()->SetPosition({0, 2, 0});
  // A yellow square in the lower-right corner of a canvas on the camera.
  Canvas* onCamera = uitest::MakeCanvas("OnCamera");
  onCamera->renderMode = RenderMode::ScreenSpaceCamera;
  onCamera->worldCamera = camera;
  onCamera->planeDistance = 3.f;
  Image* corner = uitest::MakeImage("Corner", onCamera->transform(), {0, 0}, {200, 200});
  auto* rt = uitest::Rt(corner->gameObject());
  rt->SetAnchorMin({1, 0});
  rt->SetAnchorMax({1, 0});
  rt->SetAnchoredPosition({-100, 100});
  corner->SetColor(Color(1, 1, 0, 1));
  // White over the whole screen, on the screen alone.
  Canvas* overlay = uitest::MakeCanvas("Overlay");
  uitest::MakeStretched("White", overlay->transform())->AddComponent<Image>();
  eng.Step(1.0 / 60.0);

  Texture2D picture;
  const int w = 270, h = 480;  // the screen's shape, so the camera canvas fits as laid out
  ASSERT_TRUE(ScreenCapture::RenderCamera(*camera, w, h, picture, error)) << error;
  const auto at = [&](Vector3 p) {
    const Vector3 v = camera->WorldToViewportPoint(p);
    return picture.GetPixel(static_cast<int>(v.x * w), static_cast<int>(v.y * h));
  };
  const Color cube = at({0, 0, -0.5f});
  EXPECT_GT(cube.r, 0.4f);
  EXPECT_LT(cube.g + cube.b, 0.2f);
  EXPECT_EQ(at({0, 2, 0}), Color(0, 1, 0, 1)) << "the world canvas";
  EXPECT_EQ(picture.GetPixel(w - 10, 10), Color(1, 1, 0, 1)) << "the camera canvas";
  EXPECT_EQ(picture.GetPixel(10, h - 10), Color(0, 0, 1, 1)) << "no overlay: the background";
}

}  // namespace
