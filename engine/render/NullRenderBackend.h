#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing; counts frames, keeps the last draw list for tests and reports a fixed
// screen size.
class NullRenderBackend : public RenderBackend {
 public:
  explicit NullRenderBackend(int width = 1080, int height = 1920) : width_(width), height_(height) {}
  std::string_view name() const override { return "null"; }
  void RenderFrame(const DrawList& list) override {
    ++frames_;
    last_ = list;
  }
  int width() const override { return width_; }
  int height() const override { return height_; }
  int framesRendered() const { return frames_; }
  const DrawList& lastList() const { return last_; }

 private:
  int width_;
  int height_;
  int frames_ = 0;
  DrawList last_;
};

}  // namespace engine
