// Rendering costs of a level frame: 12 robots from their templates, 3 shops, a guide line
// and the HUD. Building the draw list is pure CPU (headless); the full frame under software
// OpenGL needs a display (run under xvfb-run) and is skipped without one.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Disc.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Polyline.h"
#include "engine/render/gl/DesktopWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The mesh name also becomes the object's name. Position and scale are local to the parent; with a
// null parent, as for the ground, they are world values.
MeshRenderer* Mesh(const char* mesh, Transform* parent, Vector3 at, Vector3 scale, const char* material) {
  auto* go = GameObject::Create(mesh, parent);
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = mesh;
  r->SetSharedMaterial(Engine::Get().assets().Load<Material>(material));
  return r;
}

// The level: camera, ground, six robots a side, three shops with their zones, a guide line.
void BuildLevel() {
  auto* cam = GameObject::Create("Main Camera");
  cam->transform()->SetPosition({0, 10, -10});
  // Ten units up and ten back with a pitch of 45 degrees aims the camera at the origin, midway
  // between the two rows of robots.
  cam->transform()->SetEulerAngles({45, 0, 0});
  cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
  Mesh("Plane", nullptr, {0, 0, 0}, {2, 1, 2}, "Materials/Ground");
  // One entry for each place in a row. R01 stands at both ends, so a side has six robots of five
  // kinds.
  const char* kinds[] = {"R01", "B01", "G01", "L01", "S01", "R01"};
  for (int i = 0; i < 6; ++i)
    for (const char* side : {"Ally", "Enemy"}) {
      // Side and kind form the path, for instance Templates/Robots/Ally/R01, so each kind needs a
      // template under both sides.
      auto* tmpl = Engine::Get().assets().Load<GameObject>(std::string("Templates/Robots/") + side + "/" + kinds[i]);
      const float z = side[0] == 'A' ? -4.f : 4.f;
      // Places run from x = -5 to x = 5 in steps of 2, centred on the camera's axis. SetActive
      // covers a template that is stored inactive.
      Instantiate(*tmpl, Vector3(-5.f + 2.f * static_cast<float>(i), 0.f, z), QuaternionIdentity())->SetActive(true);
    }
  for (int s = 0; s < 3; ++s) {
    auto* shop = GameObject::Create("Shop")->transform();
    // Shops stand at x = -6, 0 and 6, behind the enemy row at z = 4. Their parts are placed
    // relative to them, so moving a shop moves its zone as well.
    shop->SetPosition({-6.f + 6.f * static_cast<float>(s), 0.f, 8.f});
    Mesh("Cube", shop, {0, 0.5f, 0}, {2, 1, 1.5f}, "Materials/AllyTrim");
    Mesh("Cylinder", shop, {-0.8f, 1.5f, 0}, {0.2f, 0.5f, 0.2f}, "Materials/EnemyTrim");
    Mesh("Cylinder", shop, {0.8f, 1.5f, 0}, {0.2f, 0.5f, 0.2f}, "Materials/EnemyTrim");
    Mesh("Cube", shop, {0, 2.1f, 0}, {2.4f, 0.2f, 1.8f}, "Materials/AllyBody");
    auto* zone = GameObject::Create("Zone", shop);
    // Raised slightly, so that the ring does not share a plane with the ground at y = 0 and
    // flicker against it. The local z of -2 puts it at world z = 6, between shop and robots.
    zone->transform()->SetLocalPosition({0, 0.02f, -2});
    // A quarter turn about x lays the disc flat on the ground.
    zone->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* disc = zone->AddComponent<Disc>();
    disc->type = DiscType::Ring;
    disc->radius = 1.2f;
    disc->thickness = 0.15f;
  }
  auto* guide = GameObject::Create("GuideLine")->AddComponent<Polyline>();
  guide->geometry = PolylineGeometry::Billboard;
  // Points climb from x = 0, z = -4 to x = 6.9, z = 7.5 while alpha falls from 1 to about 0.04.
  // The last point is still faintly visible, so the whole line has something to blend.
  for (int i = 0; i < 24; ++i)
    guide->AddPoint({0.3f * static_cast<float>(i), 0.05f, -4.f + 0.5f * static_cast<float>(i)},
                    Color(1, 1, 1, 1.f - static_cast<float>(i) / 24.f), 0.2f);
}

// Both anchors are the same point, so the size is the image's real size and does not stretch with
// the parent, and the position is an offset from that point. With a centred pivot, {0.5, 1} and
// {0, -60} at a height of 120 make a bar flush with the top edge.
Image* HudImage(Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, Color color) {
  GameObject* go = CreateUiObject("HudImage", parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  auto* image = go->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

// The HUD: a top bar with the metal counter, six squad portraits with health fills inside a
// mask, a quest tracker with its text and the joystick.
void BuildHud() {
  GameObject* root = CreateUiObject("Hud");
  root->AddComponent<Canvas>();
  Transform* hud = root->transform();
  HudImage(hud, {0.5f, 1.f}, {0, -60}, {1080, 120}, Color(0, 0, 0, 0.5f));
  Image* metal = HudImage(hud, {1.f, 1.f}, {-160, -60}, {240, 80}, Color(0.9f, 0.8f, 0.2f, 1));
  auto* counter = CreateUiObject("Counter", metal->transform())->AddComponent<Text>();
  static_cast<RectTransform*>(counter->transform())->SetSizeDelta({220, 70});
  counter->SetText("12 450");
  counter->SetFontSize(48);
  Image* strip = HudImage(hud, {0.5f, 0.f}, {0, 120}, {900, 160}, Color(1, 1, 1, 0.2f));
  // The portraits become children of the strip, which is what puts them and their health fills
  // under its mask.
  strip->gameObject()->AddComponent<Mask>();
  for (int i = 0; i < 6; ++i) {
    // Centres run from 75 to 825 in steps of 150, measured from the strip's left edge. At 130 wide
    // they span 10 to 890 of its 900 units, so the mask applies to them without cutting one off.
    Image* portrait = HudImage(strip->transform(), {0.f, 0.5f}, {75.f + 150.f * static_cast<float>(i), 0}, {130, 130},
                               Color(0.2f, 0.4f, 0.9f, 1));
    Image* fill = HudImage(portrait->transform(), {0.5f, 0.f}, {0, 10}, {110, 14}, Color(0.3f, 0.9f, 0.3f, 1));
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Amounts run from 0.2 to 0.85, so each bar differs and none is empty or full.
    fill->SetFillAmount(0.2f + 0.13f * static_cast<float>(i));
  }
  Image* quest = HudImage(hud, {0.f, 1.f}, {200, -220}, {360, 140}, Color(0, 0, 0, 0.4f));
  auto* task = CreateUiObject("Quest", quest->transform())->AddComponent<Text>();
  static_cast<RectTransform*>(task->transform())->SetSizeDelta({340, 120});
  task->SetText("Defeat the guardians\nthen reach the portal");
  task->SetFontSize(32);
  Image* ring = HudImage(hud, {0.5f, 0.f}, {0, 500}, {300, 300}, Color(1, 1, 1, 0.3f));
  ring->type = Image::Type::Filled;
  ring->fillMethod = Image::FillMethod::Radial360;
  // Parented to the ring, so the offset of 40, 20 is measured from the ring's centre.
  HudImage(ring->transform(), {0.5f, 0.5f}, {40, 20}, {120, 120}, Color(1, 1, 1, 0.6f));
}

EngineConfig Config() {
  EngineConfig c;
  c.assetsRoot = GRAVELMARCH_BENCH_ASSETS;
  return c;
}

// The timed loop never steps the engine, so the scene stands still and each pass rebuilds the list
// for the same frame.
void BM_DrawListBuildLevelFrame(benchmark::State& state) {
  Engine eng(Config());
  // No window supplies a size here, so it is set before the HUD is built. The HUD's top bar is
  // 1080 wide to match.
  Screen::SetResolution(1080, 1920);
  BuildLevel();
  BuildHud();
  eng.StepFrames(120);  // robots finish appearing
  // Builder and list live outside the loop, so memory they keep can be reused and the timing leans
  // towards the steady state over the first build.
  DrawListBuilder builder;
  DrawList list;
  for (auto _ : state) {
    builder.Build(eng, list);
    benchmark::DoNotOptimize(list.passes.data());
  }
  // Read after the loop, so the counters describe the list of the last pass.
  state.counters["items"] = static_cast<double>(list.itemCount());
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_DrawListBuildLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameUnderSoftwareGl(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    // SkipWithError only marks the run as skipped and does not leave the function, hence the
    // return after it.
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  Engine eng(Config());
  std::string error;
  // The window is opened first, so the level and HUD are built and warmed up with it already in
  // place.
  auto window = DesktopWindow::Open(eng, {}, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  BuildLevel();
  BuildHud();
  eng.StepFrames(120);
  // Pace is not called here, unlike in the game's own loop, so this loop adds no waiting for a
  // target frame rate.
  for (auto _ : state) {
    window->PumpEvents();
    eng.Step(1.0 / 60.0);  // the whole frame: game, draw list, OpenGL drawing, swap
  }
}
BENCHMARK(BM_LevelFrameUnderSoftwareGl)->Unit(benchmark::kMillisecond);

}  // namespace
