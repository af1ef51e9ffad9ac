#pragma once
#include <string>
#include <string_view>

namespace engine {

struct DrawList;
class Texture2D;

// What draws a frame: the window's OpenGL backend, or the null backend of headless runs
// and tests. Backends see only the draw list, never the scene.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual std::string_view name() const = 0;
  virtual void RenderFrame(const DrawList& list) = 0;
  // The drawing surface in pixels; 0 while it has no area (a minimised window).
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Pixels read back: false for a backend that draws nothing (captures get a placeholder).
  virtual bool ReadsPixels() const { return false; }
  // The next frame drawn is read back before it is shown; TakeCapture hands it over once.
  virtual void RequestCapture() {}
  virtual bool TakeCapture(Texture2D& out);
  // Draws `list` into an off-screen target of that size and reads it back as opaque RGB.
  virtual bool RenderOffscreen(const DrawList& list, int width, int height, Texture2D& out, std::string& error);
};

}  // namespace engine
