/*
 * Checks how UI canvases enter the draw list: overlay canvases in a last pass without a camera,
 * masks as stencil changes around their children, group fades and fills as changed vertices, and
 * world canvases among a camera's items. The fixture's Build updates the canvases before it runs
 * the builder, so that the items reflect the layout just set up. Tests match items to graphics by
 * source id and follow first and count into the list's vertex array. The last test asks for one
 * camera's picture, then for the full frame.
 */
#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;
using namespace uitest;

namespace {

class DrawListUiTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetResolution(1080, 1920); }
  Camera* MakeCamera() {
    auto* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    return go->AddComponent<Camera>();
  }
  const DrawList& Build() {
    Canvas::ForceUpdateCanvases();
    builder_.Build(eng, list_);
    return list_;
  }
  // Declared ahead of the builder and the list, so the engine outlives both.
  Engine eng;
  DrawListBuilder builder_;
  DrawList list_;
};

TEST_F(DrawListUiTest, OverlayCanvasesDrawLastBySortOrderInScreenPixels) {
  MakeCamera();
  // Top is created first but has the higher sort order, so finding its image last shows that the
  // sort order decides.
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", 0);
  Image* over = MakeImage("Over", top->transform(), {100, 100}, {50, 50});
  Image* under = MakeImage("Under", bottom->transform(), {100, 100}, {200, 100});
  under->SetColor(Color::red());

  const DrawList& list = Build();
  ASSERT_EQ(list.passes.size(), 2u);
  const CameraPass& ui = list.passes[1];
  // Pass 0 belongs to the camera. The canvas pass has no camera and clears depth alone, which
  // keeps the scene's colour beneath it.
  EXPECT_FALSE(ui.camera);
  EXPECT_EQ(ui.clear, CameraClearFlags::Depth);
  ASSERT_EQ(ui.items.size(), 2u);
  EXPECT_EQ(ui.items[0].source, under->id());
  EXPECT_EQ(ui.items[1].source, over->id());
  EXPECT_EQ(ui.items[0].pass, DrawPass::ScreenCanvas);
  float minX = 1e9f, maxX = -1e9f;
  for (std::uint32_t i = 0; i < ui.items[0].count; ++i) {
    const DrawVertex& v = list.vertices[ui.items[0].first + i];
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
  }
  // The image is 200 wide around x = 100, so it covers pixels 0 to 200.
  EXPECT_FLOAT_EQ(minX, 0.f);
  EXPECT_FLOAT_EQ(maxX, 200.f);
}

TEST_F(DrawListUiTest, MasksPushAndPopTheStencilAroundTheirChildren) {
  Canvas* canvas = MakeCanvas("Canvas");
  Image* frame = MakeImage("Frame", canvas->transform(), {300, 300}, {200, 200});
  // With its graphic hidden the frame still writes the stencil but no colour, hence the colorWrite
  // check below.
  frame->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  Image* inside = MakeImage("Inside", frame->transform(), {0, 0}, {400, 400});
  Image* after = MakeImage("After", canvas->transform(), {50, 50}, {10, 10});

  // There is no camera in this scene, so the canvas pass is the first one.
  const auto& items = Build().passes.at(0).items;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].source, frame->id());
  EXPECT_EQ(items[0].stencil.op, DrawStencilOp::IncrementSaturate);
  EXPECT_FALSE(items[0].stencil.colorWrite);
  EXPECT_EQ(items[1].source, inside->id());
  EXPECT_EQ(items[1].stencil.compare, DrawStencilCompare::Equal);
  // The frame raises the stencil from 0 to 1, and the child is drawn only where it equals 1. This
  // cuts the 400 x 400 image down to the 200 x 200 frame.
  EXPECT_EQ(items[1].stencil.ref, 1);
  EXPECT_EQ(items[2].source, frame->id());  // drawn again to take the mask away
  EXPECT_EQ(items[2].stencil.op, DrawStencilOp::DecrementSaturate);
  // The lowering draw has as many vertices as the raising one, in keeping with undoing the mask
  // over the same area.
  EXPECT_EQ(items[2].count, items[0].count);
  EXPECT_EQ(items[3].source, after->id());
  EXPECT_EQ(items[3].stencil.compare, DrawStencilCompare::Always);
}

TEST_F(DrawListUiTest, GroupsFadeGraphicsAndFilledImagesShowTheirShare) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* panel = MakeRect("Panel", canvas->transform(), {500, 500}, {400, 400});
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  Image* bar = MakeImage("Bar", panel->transform(), {200, 200}, {100, 20});
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.3f);
  Image* hidden = MakeImage("Hidden", canvas->transform(), {10, 10}, {10, 10});
  // This image sits on the canvas and not in the faded panel, so its own zero alpha is what leaves
  // it out.
  hidden->SetColor(Color(1, 1, 1, 0));

  const DrawList& list = Build();
  const auto& items = list.passes.at(0).items;
  ASSERT_EQ(items.size(), 1u);  // a fully transparent graphic draws nothing
  // The group's 0.5 halves the bar's alpha: 127.5 of 255, rounded up to 128.
  EXPECT_EQ(list.vertices[items[0].first].color.a, 128);
  float minX = 1e9f, maxX = -1e9f;
  for (std::uint32_t i = 0; i < items[0].count; ++i) {
    minX = std::min(minX, list.vertices[items[0].first + i].position.x);
    maxX = std::max(maxX, list.vertices[items[0].first + i].position.x);
  }
  // A horizontal fill of 0.3 on a bar 100 wide leaves 30 units.
  EXPECT_NEAR(maxX - minX, 30.f, 1e-3f);
}

TEST_F(DrawListUiTest, WorldCanvasesFollowTheSceneBackToFrontInEachCameraThatSeesThem) {
  MakeCamera();
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->mesh = "Cube";
  Canvas* nearBar = MakeCanvas("NearBar");
  Canvas* farBar = MakeCanvas("FarBar");
  for (Canvas* c : {nearBar, farBar}) {
    c->renderMode = RenderMode::WorldSpace;
    // In world space the size is in scene units, so this bar is 1 wide and 0.2 high, and the
    // stretched fill image takes its size from it.
    Rt(c->gameObject())->SetSizeDelta({1, 0.2f});
    MakeStretched("Fill", c->transform())->AddComponent<Image>();
  }
  nearBar->transform()->SetPosition({0, 1, -2});
  farBar->transform()->SetPosition({0, 1, 5});

  const auto& items = Build().passes.at(0).items;
  ASSERT_EQ(items.size(), 3u);
  // The box is 10 away, nearer than the far bar at 15, yet comes first: world canvases follow the
  // opaque meshes.
  EXPECT_EQ(items[0].source, box->id());
  EXPECT_EQ(items[1].pass, DrawPass::WorldCanvas);
  EXPECT_GT(items[1].depth, items[2].depth);  // the far bar first
  // The far bar at z = 5 is 15 from the camera at z = -10; the near bar at z = -2 is 8 away.
  // NearBar was created first, so creation order can't explain the result.
  EXPECT_NEAR(items[1].depth, 15.f, 1e-3f);
}

// A camera's own picture: its scene, the world canvases it sees and the canvases placed on it;
// the screen's overlay canvases and another camera's canvases are not in it.
TEST_F(DrawListUiTest, ACameraPictureHoldsItsWorldAndCameraCanvasesButNotTheOverlay) {
  Camera* filmed = MakeCamera();
  Camera* other = MakeCamera();
  // The different depth gives the two cameras a fixed order in the full frame.
  other->depth = 1;
  Canvas* overlay = MakeCanvas("Overlay");
  MakeImage("OverlayImage", overlay->transform(), {100, 100}, {50, 50});
  Canvas* world = MakeCanvas("World");
  world->renderMode = RenderMode::WorldSpace;
  Rt(world->gameObject())->SetSizeDelta({1, 0.2f});
  Image* worldImage = MakeStretched("Fill", world->transform())->AddComponent<Image>();
  world->transform()->SetPosition({0, 1, 0});
  Canvas* onFilmed = MakeCanvas("OnFilmed");
  onFilmed->renderMode = RenderMode::ScreenSpaceCamera;
  onFilmed->worldCamera = filmed;
  Image* onFilmedImage = MakeImage("OnFilmedImage", onFilmed->transform(), {200, 200}, {100, 100});
  Canvas* onOther = MakeCanvas("OnOther");
  onOther->renderMode = RenderMode::ScreenSpaceCamera;
  onOther->worldCamera = other;
  MakeImage("OnOtherImage", onOther->transform(), {200, 200}, {100, 100});

  // BuildCamera is called directly and not through the fixture's Build, so the canvas update has
  // to be made here.
  Canvas::ForceUpdateCanvases();
  // The picture has its own size, 320 x 200, apart from the 1080 x 1920 screen.
  builder_.BuildCamera(eng, *filmed, 320, 200, list_);
  ASSERT_EQ(list_.passes.size(), 1u);
  std::vector<ObjectId> sources;
  for (const DrawItem& i : list_.passes[0].items) sources.push_back(i.source);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0], worldImage->id());
  EXPECT_EQ(list_.passes[0].items[0].pass, DrawPass::WorldCanvas);
  EXPECT_EQ(sources[1], onFilmedImage->id());
  EXPECT_EQ(list_.passes[0].items[1].pass, DrawPass::ScreenCanvas);

  // The full frame still has every canvas.
  EXPECT_EQ(Build().itemCount(), 2u + 1u + 1u + 1u);
}

}  // namespace
