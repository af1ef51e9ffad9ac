#pragma once
#include <string_view>

namespace engine {

struct DrawList;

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
};

}  // namespace engine
