// The HUD at three window shapes (9:21, 9:16, 4:3) and the narrow 3:10 window where it once
// fell apart: laid out headless, every piece lies on the screen and clear of the others, and
// the window's screenshot of play shows each piece where that layout put it.
#include <gtest/gtest.h>

#include "support/ImageFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "CorvalleTools/MenuManager/MenuManager.h"
#include "_Game/Menus/MenuStart.h"
#include "_Game/Menus/MenuWidgets.h"
#include "core/BeforeFirstScene.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/math/Matrix.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Screen.h"
#include "engine/services/images/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "support/VirtualDisplay.h"

namespace fs = std::filesystem;
using engine::Rect;

namespace {

struct Piece {
  std::string name;
  Rect rect;  // logical screen pixels from the lower left
};

bool Logged(const engine::LogCapture& cap, const std::string& text) {
  const auto texts = cap.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The rect's bounds on the screen, through its canvas's camera.
Rect ScreenRect(engine::RectTransform& rt) {
  const engine::Camera* camera = nullptr;
  for (engine::Transform* t = &rt; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) camera = c->worldCamera.get();
  const Rect r = rt.rect();
  const engine::Matrix4x4 m = rt.localToWorldMatrix();
  engine::Vector2 lo(1e9f), hi(-1e9f);
  for (engine::Vector2 corner : {engine::Vector2(r.xMin(), r.yMin()), engine::Vector2(r.xMax(), r.yMax())}) {
    const engine::Vector3 world = engine::Matrix::MultiplyPoint3x4(m, {corner.x, corner.y, 0.f});
    const engine::Vector3 s = camera ? camera->WorldToScreenPoint(world) : world;
    lo = glm::min(lo, engine::Vector2(s.x, s.y));
    hi = glm::max(hi, engine::Vector2(s.x, s.y));
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string Text(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.xMin())) + ".." + std::to_string(static_cast<int>(r.xMax())) + ", " +
         std::to_string(static_cast<int>(r.yMin())) + ".." + std::to_string(static_cast<int>(r.yMax())) + ")";
}

// Boots the game headless on a logical screen of `w` x `h`, taps play and shows the level
// progress too (nothing in play shows it), then reads where each HUD piece lies.
std::vector<Piece> HeadlessLayout(int w, int h) {
  TempDataDir data;
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  engine::Engine eng(config);
  engine::LogCapture cap;
  CorvalleTools::Core::BeforeFirstScene::Run();
  EXPECT_TRUE(eng.scenes().LoadBuildList("build"));
  eng.scenes().LoadScene(0, engine::LoadSceneMode::Single);
  // As in the window, which opens on a first scene already laid out at the default size.
  eng.Step(1.0 / 60.0);
  engine::Screen::SetResolution(w, h);
  for (int i = 0; i < 60 * 10 && !Logged(cap, "Ready to play"); ++i) eng.Step(1.0 / 60.0);
  eng.RunFor(1.0);
  auto* start = Gravelmarch::Menus::MenuStart::m_instance.get();
  EXPECT_TRUE(start && start->_button);
  if (!start || !start->_button) return {};
  engine::ExecuteEvents::PointerClick(*start->_button->gameObject(), {});
  if (auto* manager = CorvalleTools::Menus::MenuManager::Instance())
    if (auto* progress = manager->LoadMenu<Gravelmarch::Menus::MenuLevelProgress>()) progress->ShowImmediately();
  eng.RunFor(2.0);

  auto find = [](const std::string& path) -> engine::RectTransform* {
    const auto slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    engine::Transform* t = root ? root->transform()->Find(path.substr(slash + 1)) : nullptr;
    return t && t->gameObject()->activeInHierarchy() ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
  };
  std::vector<Piece> pieces;
  auto add = [&](const std::string& name, std::initializer_list<const char*> paths) {
    std::optional<Rect> r;
    for (const char* p : paths) {
      engine::RectTransform* rt = find(p);
      EXPECT_TRUE(rt) << p << " is not showing";
      if (rt) r = r ? Union(*r, ScreenRect(*rt)) : ScreenRect(*rt);
    }
    if (r) pieces.push_back({name, *r});
  };
  add("metal counter", {"MenuCurrencyInfo/Body/SafeArea/Panel"});
  add("squad portraits", {"MenuPlayerSquad/Body/SafeArea/Column"});
  add("quest tracker", {"MenuQuests/Body/SafeArea/Panel"});
  add("level progress", {"MenuLevelProgress/Body/SafeArea/Track", "MenuLevelProgress/Body/SafeArea/Track/Level"});
  return pieces;
}

// Pixels of the screenshot (window units, from the lower left) inside a logical rect that pass.
template <class Test>
int Count(const engine::Texture2D& shot, const Rect& logical, Test test) {
  int n = 0;
  for (int y = static_cast<int>(logical.yMin() / 2) + 1; y < static_cast<int>(logical.yMax() / 2); ++y)
    for (int x = static_cast<int>(logical.xMin() / 2) + 1; x < static_cast<int>(logical.xMax() / 2); ++x)
      if (test(shot.GetPixel(x, y))) ++n;
  return n;
}

class HudLayoutWindowTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gravelmarch-hud-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(HudLayoutWindowTest, PiecesLieOnTheScreenApartAndShowInPlay) {
  const auto [w, h] = GetParam();  // window units; the logical screen is twice that
  const std::vector<Piece> pieces = HeadlessLayout(2 * w, 2 * h);
  ASSERT_EQ(pieces.size(), 4u);
  const Rect screen(0.f, 0.f, 2.f * w, 2.f * h);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Rect& r = pieces[i].rect;
    EXPECT_TRUE(r.xMin() >= 0.f && r.yMin() >= 0.f && r.xMax() <= screen.width && r.yMax() <= screen.height)
        << pieces[i].name << " leaves the screen: " << Text(r);
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(Overlap(r, pieces[j].rect))
          << pieces[i].name << " " << Text(r) << " covers " << pieces[j].name << " " << Text(pieces[j].rect);
  }

  if (!gmtest::HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is absent: no display";
  const fs::path png = dir_ / "play.png";
  const std::string cmd = std::string(gmtest::kXvfbRun) + " '" GRAVELMARCH_EXE "' --assets '" GRAVELMARCH_ASSETS_DIR
                          "' --data-dir '" + (dir_ / "data").string() + "' --window --window-size " +
                          std::to_string(w) + "x" + std::to_string(h) + " --autoplay --seconds 12 --screenshot '" +
                          png.string() + "' >'" + (dir_ / "out.txt").string() + "' 2>&1";
  const int rc = gmtest::RunIsolated(cmd);
  std::ifstream log(dir_ / "out.txt");
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << std::string(std::istreambuf_iterator<char>(log), {});
  engine::Texture2D shot;
  ASSERT_TRUE(gmtest::DecodeImageFile(png, shot));
  ASSERT_EQ(shot.width(), w);
  ASSERT_EQ(shot.height(), h);
  auto white = [](engine::Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; };
  auto green = [](engine::Color c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f; };
  // The counter's digit and the quest's words in white, the first portrait's green face.
  EXPECT_GT(Count(shot, pieces[0].rect, white), 8) << "no metal count inside " << Text(pieces[0].rect);
  EXPECT_GT(Count(shot, pieces[1].rect, green), 200) << "no portrait inside " << Text(pieces[1].rect);
  EXPECT_GT(Count(shot, pieces[2].rect, white), 150) << "no quest text inside " << Text(pieces[2].rect);
  // Between the portrait column and the quest panel the level shows through: no panel there.
  const float gapLeft = pieces[1].rect.xMax(), gapRight = pieces[2].rect.xMin();
  ASSERT_GT(gapRight - gapLeft, 8.f);
  const float y = (pieces[2].rect.yMin() + pieces[2].rect.yMax()) / 2.f;
  EXPECT_EQ(Count(shot, Rect::MinMaxRect(gapLeft + 2.f, y - 20.f, gapRight - 2.f, y + 20.f), white), 0);
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, HudLayoutWindowTest,
                         ::testing::Values(std::pair{300, 700}, std::pair{540, 960}, std::pair{720, 960},
                                           std::pair{300, 1000}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
