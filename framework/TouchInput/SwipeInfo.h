#pragma once
#include "engine/math/Types.h"

namespace CorvalleTools::TouchInput {

// The swipe being tracked: where it started and ended, its angle (degrees clockwise from
// screen up), length and main direction.
struct SwipeInfo {
  enum class Direction { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };

  int id = 0;
  engine::Vector2 start{0.f};
  engine::Vector2 end{0.f};
  float angle = 0.f;
  float length = 0.f;
  Direction direction = Direction::UP;
  bool started = false;
  bool ended = false;
  bool cancelled = false;

  // 0 up, 90 right, 180 down, 270 left; 0 for no movement.
  static float AngleOf(engine::Vector2 start, engine::Vector2 end);
  static Direction DirectionOf(float angle);
  static const char* ToString(Direction d);
};

}  // namespace CorvalleTools::TouchInput
