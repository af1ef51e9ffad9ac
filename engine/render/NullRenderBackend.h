#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing; counts frames and reports a fixed screen size.
class NullRenderBackend : public RenderBackend {
 public:
  explicit NullRenderBackend(int width = 1080, int height = 1920) : width_(width), height_(height) {}
  std::string_view name() const override { return "null"; }
  void RenderFrame(Engine&) override { ++frames_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  int framesRendered() const { return frames_; }

 private:
  int width_;
  int height_;
  int frames_ = 0;
};

}  // namespace engine
