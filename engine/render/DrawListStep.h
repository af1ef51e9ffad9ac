#pragma once

namespace engine {

struct DrawList;

// What a layer above the renderer draws over the scene (the UI's canvases): run by the
// builder once every camera's pass is built, it adds its items to those passes and, with
// `screenOverlay`, passes of its own over the whole screen (left out of one camera's
// picture). Each builder makes its own step, so what the step keeps between frames (its
// glyph atlas) lives as long as the builder.
class DrawListStep {
 public:
  virtual ~DrawListStep() = default;
  virtual void Add(DrawList& out, bool screenOverlay) = 0;
};

}  // namespace engine
