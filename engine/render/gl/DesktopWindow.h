#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/gl/GlWindow.h"

namespace engine {

class Engine;
class GlRenderBackend;
class SdlInput;

// The game on a desktop: an OpenGL window over a logical screen (1080 x 1920 for a 540 x 960
// window; resizing keeps that ratio of logical pixels to window units), installed as the
// engine's render backend and input backend. Window events reach the engine: the close
// button as the application quitting, focus as focus, minimising as pause.
class DesktopWindow {
 public:
  static constexpr int kLogicalPerWindowUnit = 2;

  // None with `error` naming what failed (no display, no OpenGL 3.3, driver error).
  static std::unique_ptr<DesktopWindow> Open(Engine& engine, const WindowOptions& options, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Handles every waiting window and input event.
  void PumpEvents();
  bool closed() const { return closed_; }
  GlWindow& window() { return *window_; }
  bool minimised() const { return minimised_; }
  // Seconds since the previous call (the first call: since opening).
  double TakeFrameTime();
  // Sleeps until 1/fps seconds after the previous frame began; fps <= 0 means 60.
  void Pace(int fps);

  // The next frame drawn is kept for SaveScreenshot.
  void RequestScreenshot();
  // Writes the kept frame as PNG; on failure nothing is left at `path` and `error` says why.
  bool SaveScreenshot(const std::string& path, std::string& error);

 private:
  DesktopWindow(Engine& engine, std::unique_ptr<GlWindow> window) : engine_(engine), window_(std::move(window)) {}
  void OnResized();

  Engine& engine_;
  std::unique_ptr<GlWindow> window_;
  GlRenderBackend* backend_ = nullptr;  // owned by the engine's render module
  SdlInput* input_ = nullptr;           // owned by the engine's input module
  bool closed_ = false;
  bool minimised_ = false;
  std::uint64_t lastTick_ = 0;
  std::uint64_t frameStart_ = 0;
};

}  // namespace engine
