/*
 * Checks what DrawListBuilder makes of a scene: the order of passes and items, what is left out,
 * how materials turn into looks, and how shapes and particles become vertices. The fixture holds
 * one engine, builder and list. Most tests place objects through its helpers, call Build and read
 * the passes, whose items point into the list's shared vertex array by first and count. The last
 * test steps the engine instead and reads the list its backend kept.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Disc.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Polyline.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"

using namespace engine;

namespace {

class DrawListBuilderTest : public ::testing::Test {
 protected:
  // Runs after the fixture's members are constructed, so the engine already exists when the
  // resolution is set.
  void SetUp() override { Screen::SetResolution(1080, 1920); }

  // Cameras stand at z = -10 and look along +Z unless turned, so an object at z = 20 is 30 units
  // away.
  Camera* MakeCamera(const char* name, float depth, CameraRenderType type = CameraRenderType::Base) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    auto* c = go->AddComponent<Camera>();
    c->depth = depth;
    c->renderType = type;
    return c;
  }
  MeshRenderer* MakeMesh(const char* name, Vector3 at, Material* material = nullptr, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = "Cube";
    if (material) r->SetSharedMaterial(material);
    return r;
  }
  Material* MakeMaterial(Color color) {
    // The vector holds pointers, so a material handed out earlier stays where it is when the
    // vector grows.
    materials_.push_back(std::make_unique<Material>());
    materials_.back()->SetColor(color);
    return materials_.back().get();
  }
  // The same list_ is refilled on a further call, so references into an earlier result must not be
  // used after it.
  const DrawList& Build() {
    builder_.Build(eng, list_);
    return list_;
  }

  // Declared first, so the engine is constructed before the builder and the list and destroyed
  // after them.
  Engine eng;
  DrawListBuilder builder_;
  DrawList list_;
  std::vector<std::unique_ptr<Material>> materials_;
};

TEST_F(DrawListBuilderTest, BaseCamerasByDepthEachFollowedByItsOverlays) {
  Camera* late = MakeCamera("Late", 5.f);
  Camera* early = MakeCamera("Early", -1.f);
  Camera* overlay = MakeCamera("Overlay", 0.f, CameraRenderType::Overlay);
  overlay->clearFlags = CameraClearFlags::SolidColor;
  // Its depth of 0 lies between the two base cameras, yet it gets no pass because no base camera
  // has it in its stack.
  MakeCamera("Unstacked overlay", 0.f, CameraRenderType::Overlay);
  ASSERT_TRUE(early->AddToStack(*overlay));
  early->clearFlags = CameraClearFlags::SolidColor;
  early->rect = Rect(0.f, 0.5f, 1.f, 0.5f);

  const DrawList& list = Build();
  ASSERT_EQ(list.passes.size(), 3u);
  EXPECT_EQ(list.passes[0].camera, early->id());
  EXPECT_EQ(list.passes[0].clear, CameraClearFlags::SolidColor);
  // The viewport is kept as fractions of the screen, so y is 0.5 and not 960 pixels.
  EXPECT_EQ(list.passes[0].viewport.y, 0.5f);
  EXPECT_EQ(list.passes[1].camera, overlay->id());
  EXPECT_EQ(list.passes[1].clear, CameraClearFlags::Depth);  // never wipes the base's colour
  EXPECT_EQ(list.passes[2].camera, late->id());
  EXPECT_EQ(list.width, 1080);
}

// Distances from the camera are 10 and 30 for the opaque meshes, and 25, 20 and 11 for GlassFar,
// the line and GlassNear. The objects are created in a different order from the expected one, so
// creation order alone can't pass. The line has no glass material but is sorted in among the
// blended items.
TEST_F(DrawListBuilderTest, OpaqueFrontToBackThenBlendedBackToFront) {
  MakeCamera("Camera", 0.f);
  Material* glass = MakeMaterial({0.2f, 0.4f, 1.f, 0.5f});
  auto* far = MakeMesh("Far", {0, 0, 20});
  auto* near = MakeMesh("Near", {0, 0, 0});
  auto* glassNear = MakeMesh("GlassNear", {0, 0, 1}, glass);
  auto* glassFar = MakeMesh("GlassFar", {0, 0, 15}, glass);
  auto* line = GameObject::Create("Guide")->AddComponent<Polyline>();
  line->transform()->SetPosition({0, 0, 10});
  line->SetPoints(std::vector<Vector2>{{0, 0}, {1, 0}});

  const auto& items = Build().passes.at(0).items;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].source, near->id());
  EXPECT_EQ(items[1].source, far->id());
  EXPECT_EQ(items[2].source, glassFar->id());
  EXPECT_EQ(items[3].source, line->id());
  EXPECT_EQ(items[4].source, glassNear->id());
  EXPECT_EQ(items[0].pass, DrawPass::Opaque);
  EXPECT_TRUE(items[2].blend);
  EXPECT_EQ(items[3].kind, DrawKind::Triangles);
  EXPECT_FLOAT_EQ(items[4].color.a, 0.5f);
}

TEST_F(DrawListBuilderTest, CullingMaskInactiveObjectsDisabledRenderersAndUnknownMeshesDrawNothing) {
  Camera* cam = MakeCamera("Camera", 0.f);
  // Clears bit 5 alone, so layer 5 is hidden while the mesh on layer 4 is still seen.
  cam->cullingMask = ~(1 << 5);
  MakeMesh("Hidden layer", {0, 0, 0}, nullptr, 5);
  MakeMesh("Inactive", {0, 0, 0})->gameObject()->SetActive(false);
  MakeMesh("Disabled", {0, 0, 0})->SetEnabled(false);
  MakeMesh("Unknown mesh", {0, 0, 0})->mesh = "Meshes/Teapot";
  MakeMesh("Invisible", {0, 0, 0}, MakeMaterial({1, 1, 1, 0}));
  auto* seen = MakeMesh("Seen", {0, 0, 0}, nullptr, 4);

  LogCapture log;
  // Building twice shows that the warning comes once for the unknown mesh and not once per build.
  // The capture has to be in place before the first build.
  Build();
  const auto& items = Build().passes.at(0).items;
  EXPECT_EQ(log.Count(LogType::Warning), 1);  // the unknown mesh, once
  EXPECT_TRUE(log.Contains("Meshes/Teapot"));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].source, seen->id());
  EXPECT_EQ(items[0].color, Color::white());  // no material: plain white
}

TEST_F(DrawListBuilderTest, MaterialLooksFromColourAlphaGlossAndShader) {
  Material m;
  m.SetColor({1.f, 0.f, 0.f, 1.f});
  // The colour's own alpha is 1, so the 0.25 in the look can only come from this value. An alpha
  // below 1 also turns blending on.
  m.SetFloat("_Alpha", 0.25f);
  m.SetFloat("_Glossiness", 0.9f);
  auto look = DrawListBuilder::LookOf(&m);
  EXPECT_FLOAT_EQ(look.color.a, 0.25f);
  EXPECT_FLOAT_EQ(look.gloss, 0.9f);
  EXPECT_TRUE(look.blend);
  Material unlit;
  unlit.shader = "Unlit/Color";
  look = DrawListBuilder::LookOf(&unlit);
  EXPECT_FALSE(look.lit);
  EXPECT_FALSE(look.blend);
  EXPECT_EQ(look.color, Color::white());
}

TEST_F(DrawListBuilderTest, ShapesBecomeWorldTrianglesWithTheirColours) {
  MakeCamera("Camera", 0.f);
  auto* line = GameObject::Create("Line")->AddComponent<Polyline>();
  line->AddPoint({0, 0, 0}, Color::red(), 0.2f);
  line->AddPoint({2, 0, 0}, Color::blue(), 0.2f);
  auto* disc = GameObject::Create("Disc")->AddComponent<Disc>();
  disc->transform()->SetPosition({5, 0, 0});
  disc->type = DiscType::Arc;
  disc->angRadiansEnd = 3.14159265f;  // half a circle: 24 of the 48 steps, two triangles each

  const DrawList& list = Build();
  const auto& items = list.passes.at(0).items;
  ASSERT_EQ(items.size(), 2u);
  // The test doesn't rely on which of the two shapes comes first, so it tells them apart by source
  // id.
  const DrawItem& strip = items[0].source == line->id() ? items[0] : items[1];
  const DrawItem& arc = items[0].source == line->id() ? items[1] : items[0];
  // One segment is a quad of two triangles, 6 vertices. The first vertex lies at the red start and
  // the third at the blue end.
  ASSERT_EQ(strip.count, 6u);
  EXPECT_EQ(list.vertices[strip.first].color, Color32(255, 0, 0, 255));
  EXPECT_EQ(list.vertices[strip.first + 2].color, Color32(0, 0, 255, 255));
  EXPECT_NEAR(std::abs(list.vertices[strip.first].position.y), 0.1f, 1e-5f);  // half the thickness
  EXPECT_EQ(arc.count, 24u * 6u);
  // Positions are already in world space: with the disc at x = 5, no vertex may lie left of 3.74.
  for (std::uint32_t i = 0; i < arc.count; ++i) EXPECT_GE(list.vertices[arc.first + i].position.x, 5.f - 1.26f);
}

TEST_F(DrawListBuilderTest, ParticlesAreSoftSpotsFacingTheCamera) {
  Camera* cam = MakeCamera("Camera", 0.f);
  cam->transform()->SetEulerAngles({0, 90, 0});  // looking along +X
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  ps->startSize = 0.5f;
  ps->startColor = Color(1, 0.5f, 0, 1);
  ps->Emit(3);

  const DrawList& list = Build();
  const auto& items = list.passes.at(0).items;
  ASSERT_EQ(items.size(), 1u);
  ASSERT_EQ(items[0].count, 3u * 6u);
  EXPECT_EQ(items[0].pass, DrawPass::Transparent);
  EXPECT_TRUE(items[0].blend);
  EXPECT_EQ(items[0].texture, DrawList::kSoftSpot);
  EXPECT_FALSE(items[0].additive);
  // A particle is a quad of 6 vertices, so a stride of 6 visits one particle at a time. The first
  // two vertices span one side, whose length is the start size of 0.5.
  for (std::uint32_t i = items[0].first; i < items[0].first + items[0].count; i += 6) {
    const Vector3 a = list.vertices[i].position, b = list.vertices[i + 1].position, c = list.vertices[i + 2].position;
    EXPECT_NEAR(a.x, b.x, 1e-4f);  // spanned by the camera's right (world Z) and up
    EXPECT_NEAR(a.x, c.x, 1e-4f);
    EXPECT_NEAR(glm::length(b - a), 0.5f, 1e-4f);
    // Half green is 127.5 of 255, which rounds up to 128.
    EXPECT_EQ(list.vertices[i].color, Color32(255, 128, 0, 255));
  }
}

// Each particle takes its system's colour at its age; alpha-blended ones come farthest first,
// and an additive system's item says so.
TEST_F(DrawListBuilderTest, ParticlesFadeOverTheirLifetimeAndBlendAsTheirSystemSays) {
  MakeCamera("Camera", 0.f);  // at z = -10, looking along +Z
  auto* go = GameObject::Create("Smoke");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  // With no play on awake and the system stopped, the two Emit calls below are the only source of
  // particles.
  ps->Stop(true);
  // Without speed a particle stays where it was emitted, so its z tells the two apart.
  ps->startSpeed = 0.f;
  ps->startLifetime = 1.f;
  ps->startColor = Color(1.f, 1.f, 1.f, 0.8f);
  ps->colorOverLifetime.SetKeys({{Color::white(), 0.f}, {Color(0.f, 0.f, 1.f, 1.f), 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
  go->transform()->SetPosition({0, 0, 0});
  ps->Emit(1);  // born now, nearer
  // Ten steps of 0.05 s make 0.5 s, half of the first particle's lifetime of 1 s.
  eng.StepFrames(10, 0.05);
  // Moving the system now must leave the first particle at z = 0, as the near.position check below
  // shows.
  go->transform()->SetPosition({0, 0, 5});
  ps->Emit(1);  // born later, farther

  const DrawList& list = Build();
  const auto& items = list.passes.at(0).items;
  ASSERT_EQ(items.size(), 1u);
  ASSERT_EQ(items[0].count, 12u);
  // The later particle is farther away, so finding it first shows that the order follows depth and
  // not age.
  const DrawVertex& far = list.vertices[items[0].first];
  const DrawVertex& near = list.vertices[items[0].first + 6];
  EXPECT_NEAR(far.position.z, 5.f, 1e-4f);
  // Allows 2 of 255 per channel for rounding and for small errors in the summed step times.
  auto expectColor = [](Color32 got, Color want) {
    const Color32 w(want);
    EXPECT_NEAR(got.r, w.r, 2);
    EXPECT_NEAR(got.g, w.g, 2);
    EXPECT_NEAR(got.b, w.b, 2);
    EXPECT_NEAR(got.a, w.a, 2);
  };
  expectColor(far.color, Color(1.f, 1.f, 1.f, 0.8f));
  EXPECT_NEAR(near.position.z, 0.f, 1e-4f);
  // The start colour is multiplied by the gradient: at age 0.5 the gradient gives (0.5, 0.5, 1)
  // and alpha 0.5, so alpha becomes 0.8 * 0.5 = 0.4.
  expectColor(near.color, Color(0.5f, 0.5f, 1.f, 0.4f));  // half way through its life
  EXPECT_FALSE(items[0].additive);

  ps->blendMode = ParticleBlendMode::Additive;
  EXPECT_TRUE(Build().passes.at(0).items.at(0).additive);
  // Twelve more steps add 0.6 s: the first particle would be 1.1 s old, past its 1 s life, and the
  // second is 0.6 s old. One quad of 6 vertices is left.
  eng.StepFrames(12, 0.05);  // the first has died, the other is past half way
  EXPECT_EQ(Build().passes.at(0).items.at(0).count, 6u);
}

TEST_F(DrawListBuilderTest, RenderModuleHandsTheFrameToItsBackendWhichKeepsIt) {
  MakeCamera("Camera", 0.f);
  MakeMesh("Box", {0, 0, 0});
  auto& module = RenderModule::Get();
  // One engine step makes the module produce its own list; the fixture's builder_ takes no part
  // here.
  eng.Step(1.0 / 60.0);
  // The cast is unchecked, so this test holds only while the module runs on the null backend.
  auto& backend = static_cast<NullRenderBackend&>(module.backend());
  EXPECT_EQ(backend.framesRendered(), 1);
  ASSERT_EQ(backend.lastList().passes.size(), 1u);
  EXPECT_EQ(backend.lastList().passes[0].items.size(), 1u);
}

}  // namespace
