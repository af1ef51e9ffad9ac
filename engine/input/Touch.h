#pragma once
#include "engine/math/Types.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One finger on the screen this frame; positions in pixels, origin at the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0.f};
  Vector2 deltaPosition{0.f};  // movement since the previous frame
  int tapCount = 1;
};

}  // namespace engine
