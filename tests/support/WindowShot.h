#pragma once
// Window tests: an engine and its OpenGL window on a virtual display, frames stepped through
// it, and screenshots of it read back into pixels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/gl/DesktopWindow.h"
#include "engine/runtime/Engine.h"
#include "engine/services/images/Texture2D.h"
#include "support/GameAssets.h"
#include "support/ImageFile.h"

namespace gmtest {

// One file per test process and name: ctest runs the window tests side by side.
inline std::filesystem::path ShotFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("gravelmarch-" + name + "-" + std::to_string(::getpid()) + ".png");
}

// Frames as the game runs them: the window's events first, then the engine's step.
inline void RunFrames(engine::DesktopWindow& window, engine::Engine& eng, int frames) {
  for (int i = 0; i < frames; ++i) {
    window.PumpEvents();
    eng.Step(1.0 / 60.0);
  }
}

// Draws one more frame, writes it to ShotFile(name) and reads it back into `out`.
inline ::testing::AssertionResult Shoot(engine::DesktopWindow& window, engine::Engine& eng, const std::string& name,
                                        engine::Texture2D& out) {
  window.RequestScreenshot();
  eng.Step(1.0 / 60.0);
  const auto file = ShotFile(name);
  std::string error;
  if (!window.SaveScreenshot(file.string(), error)) return ::testing::AssertionFailure() << error;
  if (!DecodeImageFile(file, out)) return ::testing::AssertionFailure() << "cannot decode " << file;
  return ::testing::AssertionSuccess();
}

// A fixture holding the engine (on the game's assets unless told otherwise) and its window.
// Open() after GM_NEED_DISPLAY(): without a display there is no window to open.
class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(engine::EngineConfig config = AssetsConfig()) : eng(std::move(config)) {}

  ::testing::AssertionResult Open() {
    std::string error;
    window = engine::DesktopWindow::Open(eng, {}, error);
    if (!window) return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
  }
  void RunFrames(int frames) { gmtest::RunFrames(*window, eng, frames); }
  ::testing::AssertionResult Shoot(const std::string& name, engine::Texture2D& out) {
    return gmtest::Shoot(*window, eng, name, out);
  }

  engine::Engine eng;
  std::unique_ptr<engine::DesktopWindow> window;
};

}  // namespace gmtest
