/*
 * Turns a swipe's end points into a clockwise angle, and that angle into one of four directions.
 */
#include "framework/TouchInput/SwipeInfo.h"

#include "engine/math/Vec.h"

namespace CorvalleTools::TouchInput {

float SwipeInfo::AngleOf(engine::Vector2 start, engine::Vector2 end) {
  const engine::Vector2 v = end - start;
  const float a = engine::Vec::SqrMagnitude(v) > 0.f ? engine::Vec::Angle(engine::Vector2(0.f, 1.f), v) : 0.f;
  // Leftward swipes are mirrored into the upper half: straight left measures 90 and becomes 270.
  return end.x < start.x ? 360.f - a : a;
}

SwipeInfo::Direction SwipeInfo::DirectionOf(float angle) {
  // Up spans the wrap at 360, hence the "or"; exactly 45 is already RIGHT.
  if (angle >= 315.f || angle < 45.f) return Direction::UP;
  if (angle < 135.f) return Direction::RIGHT;
  if (angle < 225.f) return Direction::DOWN;
  return Direction::LEFT;
}

const char* SwipeInfo::ToString(Direction d) {
  switch (d) {
    case Direction::UP: return "UP";
    case Direction::RIGHT: return "RIGHT";
    case Direction::DOWN: return "DOWN";
    case Direction::LEFT: return "LEFT";
  }
  return "UP";
}

}  // namespace CorvalleTools::TouchInput
