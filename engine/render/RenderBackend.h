#pragma once
#include <string_view>

namespace engine {

class Engine;

// What draws a frame of the scene: the window's OpenGL backend, or the null backend of
// headless runs and tests.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual std::string_view name() const = 0;
  // One frame: the backend reads the renderers, shapes and UI of the loaded scenes.
  virtual void RenderFrame(Engine& engine) = 0;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

}  // namespace engine
