/*
 * Checks how a canvas gets its scale, rect and world position from the screen, its scaler and its
 * camera. The tests set the fields, run a frame so that the layout pass applies them, then read
 * the results back. Tables give the expected scale for each mode, and the other expectations are
 * worked out from it. One test counts placements, to show that unchanged canvases are left alone.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;

// Compares each axis by itself, so a failure shows which one is off; what names the case.
void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(CanvasTest, ScalerRectFollowsScreenSizes) {
  struct Case {
    const char* what;
    CanvasScaler::ScaleMode mode;
    float constant, match;
    int width, height;
    // Expected screen pixels per canvas unit. Matching width on a 540 wide screen against the 1080
    // reference gives 540 / 1080 = 0.5; matching height on a 960 high one gives 960 / 1920 = 0.5.
    float scale;
  } cases[] = {
      {"width match, reference screen", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.f, 0.f, 1080, 1920, 1.f},
      {"width match, half screen", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.f, 0.f, 540, 1920, 0.5f},
      {"height match, wide screen", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.f, 1.f, 2160, 960, 0.5f},
      // Half way in log space between 2x (width) and 0.5x (height) is 1x.
      {"half match", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.f, 0.5f, 2160, 960, 1.f},
      {"constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize, 2.f, 0.f, 1080, 1920, 2.f},
  };
  for (const auto& c : cases) {
    engine::Engine eng;
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    scaler->scaleFactor = c.constant;
    scaler->referenceResolution = {1080.f, 1920.f};
    scaler->matchWidthOrHeight = c.match;
    // The resolution is set after the canvas and scaler exist, so the step below has to pick up
    // the new size.
    Screen::SetResolution(c.width, c.height);
    eng.Step(1.0 / 60.0);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.what;
    const engine::Rect r = canvas->rectTransform()->rect();
    // The rect is in canvas units, so it grows as the scale shrinks: 540 x 1920 pixels at 0.5 make
    // 1080 x 3840 units.
    EXPECT_NEAR(r.width, c.width / c.scale, 1e-2f) << c.what;
    EXPECT_NEAR(r.height, c.height / c.scale, 1e-2f) << c.what;
    // Overlay: world units are screen pixels, the rect centred on the screen.
    ExpectNear(canvas->transform()->position(), {c.width * 0.5f, c.height * 0.5f, 0.f}, 1e-3f, c.what);
  }
}

// Constant physical size: the factor is the screen's dots per inch over the unit's, with the
// fallback when the platform does not know them; sprites are sized for their own DPI.
TEST(CanvasTest, ScalerKeepsAPhysicalSizeByDotsPerInch) {
  struct Case {
    const char* what;
    CanvasScaler::Unit unit;
    float screenDpi, fallbackDpi;
    // Scale is dpi over units per inch, and pixelsPerUnit is 100 times units per inch over 96. For
    // points, 72 to the inch: 144 / 72 = 2 and 100 * 72 / 96 = 75. For picas, 6 to the inch: 96 /
    // 6 = 16 and 100 * 6 / 96 = 6.25.
    float scale, pixelsPerUnit;
  } cases[] = {
      {"points on a 144 dpi screen", CanvasScaler::Unit::Points, 144.f, 96.f, 2.f, 75.f},
      {"inches on a 300 dpi screen", CanvasScaler::Unit::Inches, 300.f, 96.f, 300.f, 100.f / 96.f},
      {"centimetres, unknown dpi: the fallback", CanvasScaler::Unit::Centimeters, 0.f, 254.f, 100.f, 100.f * 2.54f / 96.f},
      {"millimetres", CanvasScaler::Unit::Millimeters, 254.f, 96.f, 10.f, 100.f * 25.4f / 96.f},
      {"picas", CanvasScaler::Unit::Picas, 96.f, 96.f, 16.f, 6.25f},
      {"no dpi and no fallback: pixels as they are", CanvasScaler::Unit::Points, 0.f, 0.f, 1.f, 75.f},
  };
  for (const auto& c : cases) {
    engine::Engine eng;
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    scaler->physicalUnit = c.unit;
    scaler->fallbackScreenDPI = c.fallbackDpi;
    Screen::SetResolution(1080, 1920);
    // A dpi of 0 stands for a platform that does not know it. In the centimetre case the fallback
    // of 254 then gives 254 / 2.54 = 100.
    Screen::SetDpi(c.screenDpi);
    eng.Step(1.0 / 60.0);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f) << c.what;
    EXPECT_NEAR(canvas->referencePixelsPerUnit, c.pixelsPerUnit, 1e-3f) << c.what;
    // The width comes out in the physical unit: 1080 pixels at 300 per inch are 3.6 units.
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 1080.f / c.scale, 1e-2f) << c.what;
  }
}

TEST(CanvasTest, AnchoredChildLandsOnScreenPixelsAndFollowsAResize) {
  engine::Engine eng;
  Canvas* canvas = uitest::MakeCanvas("Canvas");
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080.f, 1920.f};
  // Anchored at the upper-right corner, 100 units in from both edges.
  auto* corner = uitest::Rt(engine::CreateUiObject("Corner", canvas->transform()));
  // Equal minimum and maximum anchors pin the child to one point, so its anchored position is a
  // plain offset from that corner.
  corner->SetAnchorMin({1.f, 1.f});
  corner->SetAnchorMax({1.f, 1.f});
  corner->SetAnchoredPosition({-100.f, -100.f});
  ExpectNear(corner->position(), {980.f, 1820.f, 0.f}, 1e-3f, "reference screen");

  Screen::SetResolution(540, 960);
  eng.Step(1.0 / 60.0);
  // The offset scales with the canvas: 100 units at 0.5 are 50 pixels, so x is 540 - 50 = 490 and
  // y is 960 - 50 = 910.
  ExpectNear(corner->position(), {490.f, 910.f, 0.f}, 1e-3f, "half screen");
}

TEST(CanvasTest, LayoutPassPlacesOnlyWhatChanged) {
  engine::Engine eng;
  uitest::MakeCanvas("A");
  uitest::MakeCanvas("B");
  auto& ui = engine::UiModule::Get();
  // The first frame places the new canvases, so the count to compare with is taken after it.
  eng.Step(1.0 / 60.0);
  const auto before = ui.canvasPlacements;
  eng.StepFrames(5);
  EXPECT_EQ(ui.canvasPlacements, before);
  Screen::SetResolution(720, 1280);
  eng.Step(1.0 / 60.0);
  // A resize touches both canvases, and each is placed once.
  EXPECT_EQ(ui.canvasPlacements, before + 2);
}

TEST(CanvasTest, CameraModeWorldPositionsSeenFromTheCameraAreViewportPoints) {
  for (bool ortho : {false, true}) {
    engine::Engine eng;
    auto* camGo = engine::GameObject::Create("UiCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = ortho;
    // The camera is moved and turned on two axes, so a canvas placed without regard to its pose
    // would miss the expected points.
    camGo->transform()->SetPosition({3.f, 4.f, -20.f});
    camGo->transform()->SetEulerAngles({10.f, 30.f, 0.f});
    Canvas* canvas = uitest::MakeCanvas("Canvas");
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 12.f;
    // The scale changes the size of a unit but not what part of the view an anchor falls on, so
    // the expected points below do not depend on it.
    canvas->gameObject()->AddComponent<CanvasScaler>()->scaleFactor = 2.f;
    eng.Step(1.0 / 60.0);

    auto* point = uitest::Rt(engine::CreateUiObject("Point", canvas->transform()));
    point->SetAnchorMin({0.25f, 0.75f});
    point->SetAnchorMax({0.25f, 0.75f});
    // The canvas fills the camera's view, so an anchor at (0.25, 0.75) must be seen at that same
    // viewport point, with the plane distance of 12 as its depth.
    const Vector3 vp = cam->WorldToViewportPoint(point->position());
    ExpectNear(vp, {0.25f, 0.75f, 12.f}, 1e-3f, ortho ? "ortho to viewport" : "perspective to viewport");
    ExpectNear(cam->ViewportToWorldPoint({0.25f, 0.75f, 12.f}), point->position(), 1e-2f,
               ortho ? "ortho back" : "perspective back");

    // Moving the camera carries the canvas with it at the next layout pass.
    camGo->transform()->SetPosition({-5.f, 0.f, 7.f});
    eng.Step(1.0 / 60.0);
    ExpectNear(cam->WorldToViewportPoint(point->position()), {0.25f, 0.75f, 12.f}, 1e-3f, "after the camera moved");
  }
}

}  // namespace
