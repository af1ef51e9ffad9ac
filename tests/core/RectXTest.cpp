/*
 * Samples RectX::GetRandomPosition and checks that the points fill an area centred on the rect's x
 * and y, reaching half the width and height to each side.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/RectX.h"
#include "engine/math/Random.h"

namespace {

using CorvalleTools::Core::RectX;

TEST(RectXTest, RandomPositionSpansHalfSizeAroundTheCorner) {
  // For {100, -20, 2, 8} x is 100 ± 1 and y is -20 ± 4. A zero size gives the corner itself, and a
  // negative width spans the same range as a positive one.
  struct Case {
    engine::Rect rect;
    float xLo, xHi, yLo, yHi;
  } cases[] = {
      {{0, 0, 10, 4}, -5, 5, -2, 2},
      {{100, -20, 2, 8}, 99, 101, -24, -16},
      {{3, 7, 0, 0}, 3, 3, 7, 7},
      {{0, 0, -6, 2}, -3, 3, -1, 1},
  };
  engine::Random::InitState(17);
  for (const auto& c : cases) {
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 2000; ++i) {
      engine::Vector2 p = RectX::GetRandomPosition(c.rect);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    const float spanX = c.xHi - c.xLo, spanY = c.yHi - c.yLo;
    EXPECT_GE(minX, c.xLo);
    EXPECT_LE(maxX, c.xHi);
    EXPECT_GE(minY, c.yLo);
    EXPECT_LE(maxY, c.yHi);
    // Both ends are reached, so the draw is not shifted onto the rect's far side.
    EXPECT_LE(minX, c.xLo + 0.05f * spanX);
    EXPECT_GE(maxX, c.xHi - 0.05f * spanX);
    EXPECT_LE(minY, c.yLo + 0.05f * spanY);
    EXPECT_GE(maxY, c.yHi - 0.05f * spanY);
  }
}

}  // namespace
