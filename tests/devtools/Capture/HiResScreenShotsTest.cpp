/*
 * Drives the screenshot component with scripted key presses and checks the size setting, the file
 * name, the log and the decoded picture. Each world has its own data folder, and the shots land in
 * the Captures folder inside it. A key press or a direct request is followed by a step before the
 * result is read.
 */
#include "devtools/Capture/HiResScreenShots.h"

#include <gtest/gtest.h>

#include "support/ImageFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/input/ScriptedInput.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/images/ImageCodec.h"
#include "engine/services/images/Texture2D.h"

namespace {

namespace fs = std::filesystem;
using CorvalleTools::QxTools::HiResScreenShots;

struct ShotWorld {
  fs::path dir = fs::temp_directory_path() / ("gm-shots-" + std::to_string(getpid()));
  // Held by pointer because the engine must be created after the data folder variable is set,
  // while a plain member would be built before the constructor body runs.
  std::unique_ptr<engine::Engine> eng;
  HiResScreenShots* shots = nullptr;
  ShotWorld() {
    fs::remove_all(dir);
    setenv("GRAVELMARCH_DATA_DIR", dir.c_str(), 1);
    eng = std::make_unique<engine::Engine>();
    auto* go = engine::GameObject::Create("Capture Camera");
    go->AddComponent<engine::Camera>();
    shots = go->AddComponent<HiResScreenShots>();
    shots->_renderKey = engine::KeyCode::K;
    eng->Step(0.02);
  }
  ~ShotWorld() {
    // The engine goes first, while the variable and the folder still exist. Left to the member's
    // own destruction, it would go after both.
    eng.reset();
    unsetenv("GRAVELMARCH_DATA_DIR");
    fs::remove_all(dir);
  }
  void Press(engine::KeyCode key) {
    engine::ScriptedInput::Get().KeyPress(key);
    eng->Step(0.02);
    eng->Step(0.02);
  }
};

TEST(HiResScreenShotsTest, SizeKeyStepsBetweenHdAndFourK) {
  ShotWorld w;
  EXPECT_EQ(w.shots->_size, HiResScreenShots::Size::Custom);
  std::vector<HiResScreenShots::Size> seen;
  for (int i = 0; i < 3; ++i) {
    w.Press(engine::KeyCode::N);
    seen.push_back(w.shots->_size);
  }
  // Custom is left at the first press and not returned to: three presses give HD, FourK, HD.
  EXPECT_EQ(seen, (std::vector<HiResScreenShots::Size>{HiResScreenShots::Size::HD, HiResScreenShots::Size::FourK,
                                                       HiResScreenShots::Size::HD}));
}

TEST(HiResScreenShotsTest, AShotWritesAPngOfItsSizeIntoCaptures) {
  ShotWorld w;
  w.shots->resWidth = 64;
  w.shots->resHeight = 48;
  engine::LogCapture logs;
  w.Press(engine::KeyCode::K);
  const std::string path = w.shots->lastShot();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(fs::path(path).parent_path(), w.dir / "Captures");
  // rfind with position 0 can match only at the start, so a result of 0 means that the name begins
  // with this prefix.
  EXPECT_EQ(fs::path(path).filename().string().rfind("screen_64x48_", 0), 0u);
  // screen_64x48_yyyy-MM-dd_HH-mm-ss.png
  EXPECT_EQ(fs::path(path).filename().string().size(), std::string("screen_64x48_2026-01-02_10-11-12.png").size());
  EXPECT_TRUE(logs.Contains("Took screenshot to: " + path));
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "placeholder"));  // the null backend draws nothing
  engine::Texture2D picture;
  ASSERT_TRUE(gmtest::DecodeImageFile(path, picture));
  EXPECT_EQ(picture.width(), 64);
  EXPECT_EQ(picture.height(), 48);
}

TEST(HiResScreenShotsTest, FourKShotIsNamedWithItsSize) {
  ShotWorld w;
  // The preset decides the size, so resWidth and resHeight are not set, and the name must carry
  // 3840x2160.
  w.shots->_size = HiResScreenShots::Size::FourK;
  w.shots->TakeScreenshot();
  w.eng->Step(0.02);
  EXPECT_EQ(fs::path(w.shots->lastShot()).filename().string().rfind("screen_3840x2160_", 0), 0u);
  EXPECT_TRUE(fs::exists(w.shots->lastShot()));
}

}  // namespace
