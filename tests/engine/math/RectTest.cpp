/*
 * Checks rectangle edges, center, containment and overlap against small tables of hand-worked
 * values, negative sizes among them.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector2;

TEST(RectTest, EdgesAndCenter) {
  struct Case {
    Rect r;
    float xMin, xMax, yMin, yMax;
    Vector2 center;
  };
  // A negative size puts the given corner at the maximum: Rect(10, 20, -30, -40) spans x from 10 -
  // 30 = -20 to 10, so its center x is -5.
  const Case cases[] = {
      {Rect(10, 20, 30, 40), 10, 40, 20, 60, {25, 40}},
      {Rect(10, 20, -30, -40), -20, 10, -20, 20, {-5, 0}},
      {Rect::MinMaxRect(-1, -2, 3, 4), -1, 3, -2, 4, {1, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.r.xMin(), c.xMin);
    EXPECT_EQ(c.r.xMax(), c.xMax);
    EXPECT_EQ(c.r.yMin(), c.yMin);
    EXPECT_EQ(c.r.yMax(), c.yMax);
    EXPECT_EQ(c.r.center(), c.center);
  }
}

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
  const Rect r(0, 0, 10, 5);
  struct Case {
    Vector2 p;
    bool inside;
  };
  const Case cases[] = {{{0, 0}, true},     {{9.99f, 4.99f}, true}, {{10, 2}, false}, {{2, 5}, false},
                        {{-0.01f, 2}, false}, {{5, 2.5f}, true}};
  for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  // Width -10 from x 10 covers 0 to 10, so the origin is on the minimum corner.
  EXPECT_TRUE(Rect(10, 0, -10, 5).Contains({0, 0}));
  EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edges do not overlap
}

}  // namespace
