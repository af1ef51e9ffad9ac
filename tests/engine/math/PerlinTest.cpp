/*
 * Checks the noise function for range, spread, repeatability and smoothness, both through Mathf
 * and directly.
 */
#include "engine/math/Perlin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(PerlinTest, StaysInRangeAndVaries) {
  float lo = 1.f, hi = 0.f;
  double sum = 0.0;
  int count = 0;
  // The steps are not whole numbers, so samples fall at many places inside the cells. Whole-number
  // steps from -20 would meet only lattice points, where the noise is always 0.5.
  for (float x = -20.f; x < 20.f; x += 0.137f) {
    for (float y = -20.f; y < 20.f; y += 0.291f) {
      const float v = Mathf::PerlinNoise(x, y);
      ASSERT_GE(v, 0.f);
      ASSERT_LE(v, 1.f);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      sum += v;
      ++count;
    }
  }
  EXPECT_LT(lo, 0.25f);
  EXPECT_GT(hi, 0.75f);
  EXPECT_NEAR(sum / count, 0.5, 0.05);
}

TEST(PerlinTest, DeterministicAndSmooth) {
  const float points[][2] = {{0.3f, 0.7f}, {12.5f, -3.25f}, {1000.1f, 2000.2f}, {-7.9f, 0.01f}};
  for (const auto& p : points) {
    const float v = Perlin(p[0], p[1]);
    EXPECT_EQ(Perlin(p[0], p[1]), v);
    // A step of 0.001 may move the value by at most about 0.01, which rules out jumps.
    EXPECT_NEAR(Perlin(p[0] + 1e-3f, p[1]), v, 0.01f);
    EXPECT_NEAR(Perlin(p[0], p[1] + 1e-3f), v, 0.01f);
  }
  // Lattice points sit at the middle of the range.
  EXPECT_FLOAT_EQ(Perlin(3.f, -4.f), 0.5f);
  EXPECT_EQ(Perlin(std::nanf(""), 1.f), 0.5f);
}

}  // namespace
}  // namespace engine
