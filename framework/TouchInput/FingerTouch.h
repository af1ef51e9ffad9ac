#pragma once
#include "engine/math/Types.h"

namespace CorvalleTools::TouchInput {

// One finger that is down, in screen pixels.
struct FingerTouch {
  int id = 0;
  engine::Vector2 current{0.f};
  engine::Vector2 previous{0.f};
  engine::Vector2 start{0.f};
  float holdDuration = 0.f;  // scaled seconds since it went down
  bool isOverUI = false;

  engine::Vector2 delta() const { return current - previous; }  // movement of the last frame
  engine::Vector2 diff() const { return current - start; }
};

}  // namespace CorvalleTools::TouchInput
