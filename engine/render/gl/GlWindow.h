#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Gravelmarch";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool hidden = false;
};

// An SDL2 window with an OpenGL 3.3 core context made current, functions loaded through
// libepoxy. Closing it releases the context, the window and SDL's video.
class GlWindow {
 public:
  // None when there is no display, no 3.3 core context or the driver fails; `error` names
  // what failed.
  static std::unique_ptr<GlWindow> Open(const WindowOptions& options, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  // The window's size in its own units and the drawable size in pixels (0 when minimised).
  void Size(int& width, int& height) const;
  void DrawableSize(int& width, int& height) const;
  void Swap();

 private:
  GlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
