#pragma once

namespace engine {

class InputState;

// Where input comes from: a script (tests, autoplay) or a window (SDL2, the mouse as finger 0).
class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Writes this frame's events into `state`, already advanced to the new frame.
  virtual void Sample(InputState& state) = 0;
};

}  // namespace engine
