// The executable with its window on a virtual display: it boots the game to its first level
// and writes a screenshot whose pixels show the scene; window faults end cleanly.
#include <gtest/gtest.h>

#include "support/ImageFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"
#include "support/VirtualDisplay.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct GameRun {
  // Game overwrites this on return: the exit status of a normal exit, or 128 when the run ended
  // some other way, such as by a signal.
  int code = -1;
  std::string output;
};

// Gives each test an empty folder for the log, the game's data and the screenshots, and runs the
// real executable through a shell command. Two runs inside one test share the data folder, while
// the log is written anew by the second.
class WindowRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    // SetUp clears the path first because an earlier process with the same id may have left files
    // there.
    dir_ = fs::temp_directory_path() / ("gravelmarch-window-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the game with `args`; `prefix` goes before it (an environment change, xvfb-run).
  GameRun Game(const std::string& prefix, const std::string& args) {
    const fs::path log = dir_ / "out.txt";
    // The prefix and the arguments go in unquoted so that the shell splits them into words, which
    // is why the tests quote the screenshot path themselves. The log redirection comes before
    // 2>&1, so error output lands in the same file.
    const std::string cmd = prefix + " '" GRAVELMARCH_EXE "' --assets '" GRAVELMARCH_ASSETS_DIR "' --data-dir '" +
                            (dir_ / "data").string() + "' " + args + " >'" + log.string() + "' 2>&1";
    const int rc = gmtest::RunIsolated(cmd);
    std::ifstream in(log);
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : 128, std::string(std::istreambuf_iterator<char>(in), {})};
  }
  static std::string Xvfb() { return gmtest::kXvfbRun; }

  fs::path dir_;
};

// Builds a second camera inside the test process with the pose the game should be using, projects
// known world points through it, and reads the colours of the screenshot at those pixels.
TEST_F(WindowRunTest, BootsToTheFirstLevelAndTheScreenshotShowsIt) {
  if (!gmtest::HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is absent: no display";
  const fs::path png = dir_ / "level.png";
  const GameRun run = Game(Xvfb(), "--window --seconds 6 --screenshot '" + png.string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;

  Texture2D shot;
  ASSERT_TRUE(gmtest::DecodeImageFile(png, shot));
  // The picture is half the logical 1080 by 1920 screen in each direction, so logical coordinates
  // are halved before a pixel is read.
  EXPECT_EQ(shot.width(), 540);
  EXPECT_EQ(shot.height(), 960);

  // Where the level's rig camera films the player standing at the start, from above-behind.
  Engine eng;
  // The projection needs the game's logical resolution, otherwise the points computed below would
  // not match the picture.
  Screen::SetResolution(1080, 1920);
  auto* go = GameObject::Create("Main Camera");
  const Vector3 player{-3, 0, -8};
  // The camera stands at (-3, 9, -21) and looks at (-3, 1.5, -8). The position must be set first,
  // because the rotation is worked out from it.
  go->transform()->SetPosition(player + Vector3{0, 9, -13});
  go->transform()->SetRotation(Quat::LookRotation(player + Vector3{0, 1.5f, 0} - go->transform()->position()));
  auto* camera = go->AddComponent<Camera>();
  auto pixel = [&](Vector3 world) {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return shot.GetPixel(static_cast<int>(s.x / 2), static_cast<int>(s.y / 2));
  };
  // A patch of open ground 3 units to the side of the player and 4 ahead. Green may lie between
  // 0.40 and 0.70, and must also beat blue, so a grey or sky-coloured pixel fails.
  const Color ground = pixel({0, 0, -4});
  EXPECT_NEAR(ground.g, 0.55f, 0.15f) << ground.r << "," << ground.g << "," << ground.b;
  EXPECT_GT(ground.g, ground.b + 0.05f);
  // The player's squad stands in formation around the squad's place, in the allies' blue.
  const Vector3 squad = camera->WorldToScreenPoint({-3, 0, -8}) / 2.f;
  int blue = 0;
  for (int y = -80; y <= 80; ++y)
    for (int x = -80; x <= 80; ++x) {
      const Color c = shot.GetPixel(static_cast<int>(squad.x) + x, static_cast<int>(squad.y) + y);
      // Blue has to lead both other channels by a clear margin, so greys and the green ground do
      // not count.
      if (c.b > c.r + 0.35f && c.b > c.g + 0.15f) ++blue;
    }
  // The search reads 161 by 161 pixels, 25921 in total; a hundred blue ones are enough, which
  // leaves room for changes of pose and formation.
  EXPECT_GT(blue, 100) << "no ally robot near the squad's place";
  // Row 0 is the bottom of the picture, so row 950 of 960 lies just under the top edge.
  const Color sky = shot.GetPixel(270, 950);
  EXPECT_GT(sky.b, sky.r + 0.15f) << sky.r << "," << sky.g << "," << sky.b;
}

TEST_F(WindowRunTest, TheLoadingScreenShowsWhileTheLevelLoads) {
  if (!gmtest::HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is absent: no display";
  const fs::path png = dir_ / "loading.png";
  // Stopping after ten frames, rather than after some seconds, takes the picture while the level
  // is still loading.
  const GameRun run = Game(Xvfb(), "--window --frames 10 --screenshot '" + png.string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  Texture2D shot;
  ASSERT_TRUE(gmtest::DecodeImageFile(png, shot));
  // Logical pixels halved: the dark background, and the progress track near the bottom.
  const Color background = shot.GetPixel(270, 700);
  EXPECT_NEAR(background.r, 0.1f, 0.02f);
  EXPECT_NEAR(background.b, 0.16f, 0.02f);
  const Color track = shot.GetPixel(340, 150);
  EXPECT_GT(track.r + track.g + track.b, background.r + background.g + background.b + 0.2f);
  // The title's white letters across the middle of the screen, 200 logical pixels up.
  int lit = 0;
  // The title's centre is at 1920 / 2 + 200 = 1160 logical pixels, or row 580 here, the middle of
  // rows 540 to 619. The band holds 80 x 500 = 40000 pixels: the lower bound below proves there is
  // text, and the upper one rejects a band that is mostly white.
  for (int y = 540; y < 620; ++y)
    for (int x = 20; x < 520; ++x)
      if (const Color c = shot.GetPixel(x, y); c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++lit;
  EXPECT_GT(lit, 1500) << "no title text";
  EXPECT_LT(lit, 20000);
}

TEST_F(WindowRunTest, AScreenshotThatCannotBeWrittenFailsAndLeavesNothing) {
  if (!gmtest::HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is absent: no display";
  // The folder "missing" is not created by the test, so the file has nowhere to go.
  GameRun run = Game(Xvfb(), "--window --frames 2 --screenshot '" + (dir_ / "missing" / "shot.png").string() + "'");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("error: cannot write the screenshot"), std::string::npos) << run.output;

  fs::create_directories(dir_ / "taken.png");  // a folder where the file should go
  run = Game(Xvfb(), "--window --frames 2 --screenshot '" + (dir_ / "taken.png").string() + "'");
  EXPECT_NE(run.code, 0);
  EXPECT_NE(run.output.find("error: cannot write"), std::string::npos) << run.output;
  // A failed write must not leave a temporary file beside its target.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  EXPECT_TRUE(fs::is_empty(dir_ / "taken.png"));
}

TEST_F(WindowRunTest, WithoutOpenGl33TheWindowFallsBackOrFailsWhenAskedFor) {
  if (!gmtest::HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is absent: no display";
  // The variable is set outside xvfb-run, and the game inherits it through that wrapper.
  const std::string oldDriver = "env MESA_GL_VERSION_OVERRIDE=3.0 " + Xvfb();  // the driver offers 3.0 at most
  GameRun run = Game(oldDriver, "--window --frames 1");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("error: cannot open the window: no OpenGL 3.3 core context"), std::string::npos)
      << run.output;
  // Without --window the same fault is no error: the run goes on and reports the reason. The error
  // text above contains this phrase too, so it is the exit code 0 that tells the two outcomes
  // apart.
  run = Game(oldDriver, "--frames 1");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("window: no OpenGL 3.3 core context"), std::string::npos) << run.output;
}

TEST_F(WindowRunTest, WithoutADisplayTheWindowFallsBackOrFailsWhenAskedFor) {
  // Removing both variables hides any display the test machine has, so this test needs no xvfb-run
  // and is not skipped without it.
  GameRun run = Game("env -u DISPLAY -u WAYLAND_DISPLAY", "--window --frames 1");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("error: cannot open the window: no display"), std::string::npos) << run.output;
  run = Game("env -u DISPLAY -u WAYLAND_DISPLAY", "--frames 1");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("window: no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("running headless"), std::string::npos);
}

// A screenshot needs the window: asked for where there can be none, the run is refused before
// the engine starts, with the reason as its only line.
TEST_F(WindowRunTest, AScreenshotWithoutTheWindowIsRefusedInOneLineBeforeStarting) {
  // The leading space separates this from the arguments it is appended to.
  const std::string shot = " --screenshot '" + (dir_ / "shot.png").string() + "'";
  const struct {
    std::string prefix, args, reason;
  } cases[] = {
      {"env", "--headless --frames 1" + shot, "--headless draws nothing to capture"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY", "--frames 1" + shot, "there is no display"},
  };
  for (const auto& c : cases) {
    const GameRun run = Game(c.prefix, c.args);
    EXPECT_EQ(run.code, 2) << run.output;
    // Searching backwards from position 0 can match at the very start only, so this checks that
    // the output begins with the reason.
    EXPECT_EQ(run.output.rfind("error: --screenshot needs the window, and " + c.reason, 0), 0u) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    // Game passes this folder as --data-dir; its absence shows that the run stopped before
    // creating it.
    EXPECT_FALSE(fs::exists(dir_ / "data")) << "the engine started";
    EXPECT_FALSE(fs::exists(dir_ / "shot.png"));
  }
}

// The same old driver without --window lets a plain run fall back and exit with 0. Asking for a
// screenshot makes the missing window fatal.
TEST_F(WindowRunTest, AScreenshotWhoseWindowCannotOpenFailsRatherThanRunningHeadless) {
  if (!gmtest::HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is absent: no display";
  const GameRun run = Game("env MESA_GL_VERSION_OVERRIDE=3.0 " + Xvfb(),
                           "--frames 1 --screenshot '" + (dir_ / "shot.png").string() + "'");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("error: cannot open the window: no OpenGL 3.3 core context"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("running headless"), std::string::npos) << run.output;
}

}  // namespace
