// The OpenGL window on a virtual display: what it draws, and how window events reach the game.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Disc.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Polyline.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestScene.h"
#include "support/VirtualDisplay.h"
#include "support/WindowShot.h"

using namespace engine;

namespace {

class AppEvents : public Behaviour {
  GM_OBJECT(AppEvents, Behaviour)
 public:
  std::vector<std::string> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};
GM_REGISTER(AppEvents, "Tests.AppEvents") {}

void PushWindowEvent(Uint8 kind) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  SDL_PushEvent(&e);
}

struct Shot {
  std::unique_ptr<Texture2D> owned = std::make_unique<Texture2D>();
  Texture2D& image = *owned;
  Shot() = default;
  Shot(Shot&& o) noexcept : owned(std::move(o.owned)), image(*owned) {}
  Color At(const Camera& camera, Vector3 world) const {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return image.GetPixel(static_cast<int>(s.x * image.width() / Screen::width()),
                          static_cast<int>(s.y * image.height() / Screen::height()));
  }
};

// The engine on its own default assets: a test that wants the game's sets the root itself.
class DesktopWindowTest : public gmtest::WindowTest {
 protected:
  DesktopWindowTest() : WindowTest(EngineConfig{}) {}
  // Ten units back from the origin, looking at it, over a plain background.
  static Camera* CameraBack10(Color background) {
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    return camera;
  }
  Shot Capture() {
    window->PumpEvents();
    Shot shot;
    EXPECT_TRUE(Shoot(std::string("window-") + ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                      shot.image));
    return shot;
  }
};

TEST_F(DesktopWindowTest, DrawsLitMeshesBlendedShapesAndTheBackground) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  Camera* camera = CameraBack10(Color(0.f, 0.f, 1.f, 1.f));
  Material red;
  red.SetColor(Color::red());
  auto* cube = GameObject::Create("Cube")->AddComponent<MeshRenderer>();
  cube->mesh = "Cube";
  cube->SetSharedMaterial(&red);
  auto* line = GameObject::Create("Line")->AddComponent<Polyline>();
  line->transform()->SetPosition({0, 3, 0});
  line->AddPoint({-2, 0, 0}, Color::green(), 0.5f);
  line->AddPoint({2, 0, 0}, Color::green(), 0.5f);
  auto* disc = GameObject::Create("Disc")->AddComponent<Disc>();
  disc->transform()->SetPosition({0, -3, 0});
  disc->color = Color(1, 1, 1, 0.5f);  // half over the blue background

  const Shot shot = Capture();
  const Color c = shot.At(*camera, {0, 0, -0.5f});
  EXPECT_GT(c.r, 0.4f);
  EXPECT_LT(c.g + c.b, 0.2f);
  const Color l = shot.At(*camera, {1, 3, 0});
  EXPECT_GT(l.g, 0.9f);
  EXPECT_LT(l.r + l.b, 0.1f);
  const Color d = shot.At(*camera, {0, -3, 0});
  EXPECT_NEAR(d.r, 0.5f, 0.05f);
  EXPECT_NEAR(d.b, 1.f, 0.05f);
  const Color sky = shot.At(*camera, {3, -1, 0});
  EXPECT_EQ(sky, Color(0, 0, 1, 1));
}

// A particle is a round spot, full at its centre and gone before the corners of its quad; an
// alpha-blended one covers what is behind, an additive one adds its light to it.
TEST_F(DesktopWindowTest, ParticlesAreSoftRoundSpotsThatCoverOrAddLight) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  Camera* camera = CameraBack10(Color(0.2f, 0.2f, 0.2f, 1.f));
  auto spot = [](const char* name, Vector3 at, Color color, ParticleBlendMode mode) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true);
    ps->startSpeed = 0.f;
    ps->startSize = 4.f;
    ps->startColor = color;
    ps->blendMode = mode;
    ps->Emit(1);
  };
  spot("Smoke", {-3, 0, 0}, Color::red(), ParticleBlendMode::Alpha);
  spot("Glow", {3, 0, 0}, Color::green(), ParticleBlendMode::Additive);

  const Shot shot = Capture();
  const Color smoke = shot.At(*camera, {-3, 0, 0});
  EXPECT_GT(smoke.r, 0.95f);
  EXPECT_LT(smoke.g, 0.05f) << "covers the background";
  const Color glow = shot.At(*camera, {3, 0, 0});
  EXPECT_GT(glow.g, 0.95f);
  EXPECT_NEAR(glow.r, 0.2f, 0.03f) << "adds to the background";
  const Color edge = shot.At(*camera, {-3 + 1.f, 0, 0});  // half way out: half covered
  EXPECT_NEAR(edge.r, 0.6f, 0.08f);
  for (Vector3 corner : {Vector3(-3 + 1.8f, 1.8f, 0), Vector3(3 - 1.8f, -1.8f, 0)}) {
    const Color c = shot.At(*camera, corner);
    EXPECT_NEAR(c.r, 0.2f, 0.02f) << "round: the quad's corners stay clear";
    EXPECT_NEAR(c.g, 0.2f, 0.02f);
  }
}

TEST_F(DesktopWindowTest, ScreenCanvasesDrawOverTheSceneAndMasksClipThroughTheStencil) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
  // A 200 x 200 mask at (300, 300) in logical pixels holding a green image twice its size.
  Image* frame = uitest::MakeImage("Frame", canvas->transform(), {300, 300}, {200, 200});
  frame->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  uitest::MakeImage("Inside", frame->transform(), {100, 100}, {400, 400})->SetColor(Color::green());
  Image* bar = uitest::MakeImage("Bar", canvas->transform(), {800, 1500}, {200, 100});
  bar->SetColor(Color::red());
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);

  const Shot shot = Capture();  // window pixels are half the logical ones
  auto px = [&](int x, int y) { return shot.image.GetPixel(x / 2, y / 2); };
  EXPECT_EQ(px(300, 300), Color(0, 1, 0, 1));
  EXPECT_EQ(px(390, 390), Color(0, 1, 0, 1));
  EXPECT_EQ(px(420, 300), Color(0, 0, 0, 1)) << "the mask lets nothing out";
  EXPECT_EQ(px(300, 180), Color(0, 0, 0, 1));
  EXPECT_EQ(px(720, 1500), Color(1, 0, 0, 1));
  EXPECT_EQ(px(880, 1500), Color(0, 0, 0, 1)) << "half filled";
}

TEST_F(DesktopWindowTest, TiledImagesRepeatTheirSpriteAndHalfTurnFillsCoverHalfTheirRect) {
  GM_NEED_DISPLAY();
  eng.assets().SetRoot(GRAVELMARCH_ASSETS_DIR);
  ASSERT_TRUE(Open());
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black();
  engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
  // The green portrait (128 x 128 pixels, a pale face in the middle), tiled two by two.
  auto* portrait = Asset::Create<Sprite>("Portrait");
  portrait->texture = "Sprites/UiSheet.png";
  portrait->rect = {0.f, 384.f, 128.f, 128.f};
  Image* tiles = uitest::MakeImage("Tiles", canvas->transform(), {328, 328}, {256, 256});
  tiles->sprite = portrait;
  tiles->type = Image::Type::Tiled;
  // A white square half filled around its bottom edge, clockwise from the left.
  Image* half = uitest::MakeImage("Half", canvas->transform(), {700, 1200}, {200, 200});
  half->type = Image::Type::Filled;
  half->fillMethod = Image::FillMethod::Radial180;
  half->SetFillAmount(0.5f);

  const Shot shot = Capture();  // window pixels are half the logical ones
  auto px = [&](int x, int y) { return shot.image.GetPixel(x / 2, y / 2); };
  const auto isGreen = [](Color c) { return c.g > 0.45f && c.g > c.r + 0.15f && c.g > c.b + 0.15f; };
  const auto isPale = [](Color c) { return c.r > 0.75f && c.g > 0.75f && c.b > 0.75f; };
  // The left edge of each tile is the portrait's green; a stretched image would show its
  // face 10 pixels right of the middle instead.
  EXPECT_TRUE(isGreen(px(200 + 10, 200 + 64)));
  EXPECT_TRUE(isGreen(px(200 + 128 + 10, 200 + 64))) << "a second tile starts here";
  EXPECT_TRUE(isGreen(px(200 + 128 + 10, 200 + 128 + 64)));
  EXPECT_TRUE(isPale(px(200 + 64, 200 + 128 + 50))) << "the face of the upper-left tile";
  EXPECT_EQ(px(650, 1200), Color(1, 1, 1, 1));
  EXPECT_EQ(px(750, 1200), Color(0, 0, 0, 1)) << "the right half is not filled yet";
}

TEST_F(DesktopWindowTest, WindowEventsReachTheGameAndResizingChangesTheScreen) {
  GM_NEED_DISPLAY();
  ASSERT_TRUE(Open());
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  auto* events = GameObject::Create("Events")->AddComponent<AppEvents>();
  for (int i = 0; i < 5; ++i) {  // the display's own first events (the window gaining focus)
    SDL_Delay(10);
    window->PumpEvents();
    eng.Step(1.0 / 60.0);
  }
  events->seen.clear();

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // once is enough
  window->PumpEvents();
  EXPECT_TRUE(window->minimised());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  window->PumpEvents();
  EXPECT_EQ(events->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  SDL_SetWindowSize(window->window().handle(), 800, 600);
  for (int i = 0; i < 20 && Screen::width() != 1600; ++i) {
    SDL_PumpEvents();
    window->PumpEvents();
  }
  EXPECT_EQ(Screen::width(), 1600);
  EXPECT_EQ(Screen::height(), 1200);
  eng.Step(1.0 / 60.0);  // draws at the new size

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->PumpEvents();
  EXPECT_TRUE(window->closed());
  EXPECT_TRUE(eng.quitRequested());
  EXPECT_EQ(events->seen.back(), "quit");
}

}  // namespace
