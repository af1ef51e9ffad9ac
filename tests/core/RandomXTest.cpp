/*
 * Draws many samples from RandomX under fixed seeds and checks them against the geometry the
 * results must have. For rays the two tilt angles are recovered from the direction; for vectors
 * the sideways offset from dir is checked for length and bearing. Fixed cases with a single
 * possible angle give exact results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/RandomX.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"

namespace {

using CorvalleTools::Core::RandomX;
using engine::Vector2;
using engine::Vector3;
namespace Vec = engine::Vec;

constexpr float kRad2Deg = engine::Mathf::Rad2Deg;

TEST(RandomXTest, RandomRayTiltsAlongTwoSquareAxesWithinTheRange) {
  struct Case {
    Vector3 direction;  // unit
    Vector2 range;      // degrees
  } cases[] = {
      {{0, 0, 1}, {10, 20}},
      {{1, 0, 0}, {-30, 30}},
      {Vec::SafeNormalize(Vector3(1, 1, 1)), {0, 45}},
      {{0, -1, 0}, {25, 25}},
  };
  engine::Random::InitState(5);
  const Vector3 origin(4, -2, 9);
  for (const auto& c : cases) {
    // c1 and c2 are the tilt axes, square to the direction and to each other. They are not unit
    // length in general, so their size also weighs on the tilt.
    const Vector3 c1 = Vec::Cross(c.direction, Vector3(1, 2, 3));
    const Vector3 c2 = Vec::Cross(c.direction, c1);
    bool anglesDiffer = false;
    for (int i = 0; i < 200; ++i) {
      engine::Ray ray = RandomX::RandomRay(origin, c.direction, c.range, 7.f);
      EXPECT_EQ(ray.origin, origin);
      // Back to direction + c1 tan a1 + c2 tan a2, then read the two angles off.
      const Vector3 v = ray.direction / Vec::Dot(ray.direction, c.direction);
      // v has length 1 along the direction, which undoes the normalising of the ray. Dividing by
      // the squared axis length leaves the plain tangent.
      const float a1 = std::atan(Vec::Dot(v, c1) / Vec::Dot(c1, c1)) * kRad2Deg;
      const float a2 = std::atan(Vec::Dot(v, c2) / Vec::Dot(c2, c2)) * kRad2Deg;
      EXPECT_GE(a1, c.range.x - 1e-2f);
      EXPECT_LE(a1, c.range.y + 1e-2f);
      EXPECT_GE(a2, c.range.x - 1e-2f);
      EXPECT_LE(a2, c.range.y + 1e-2f);
      if (std::fabs(a1 - a2) > 1e-2f) anglesDiffer = true;
    }
    // Two separate draws, not one angle used twice (unless the range allows only one).
    EXPECT_EQ(anglesDiffer, c.range.x != c.range.y) << c.range.x << ".." << c.range.y;
  }
}

TEST(RandomXTest, RandomRayFixedCases) {
  // Equal range ends leave no randomness. In the first case (0, 0, 1) + c1 + c2 is (-3, -1, 1)
  // before normalising.
  struct Case {
    Vector3 direction;
    Vector2 range;
    Vector3 expected;
  } cases[] = {
      // c1 = (-2, 1, 0), c2 = (-1, -2, 0); tan 45 = 1.
      {{0, 0, 1}, {45, 45}, Vec::SafeNormalize(Vector3(-3, -1, 1))},
      {{0, 0, 1}, {0, 0}, {0, 0, 1}},
      // Along (1, 2, 3) both axes vanish.
      {Vec::SafeNormalize(Vector3(1, 2, 3)), {10, 80}, Vec::SafeNormalize(Vector3(1, 2, 3))},
  };
  for (const auto& c : cases) {
    engine::Ray ray = RandomX::RandomRay(Vector3(0), c.direction, c.range, 3.f);
    EXPECT_NEAR(ray.direction.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(ray.direction.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(ray.direction.z, c.expected.z, 1e-5f);
  }
}

TEST(RandomXTest, DirectionalRandomVector3) {
  struct Case {
    Vector3 dir;
    float angle;
    bool allowSmaller;
  } cases[] = {
      {{0, 0, 1}, 30, false}, {{0, 2, 0}, 10, false}, {{1, -1, 0.5f}, 45, true},
      {{0, 0, 1}, 60, true},  {{3, 0, 0}, 0, false},
  };
  engine::Random::InitState(11);
  for (const auto& c : cases) {
    const Vector3 side = Vec::Cross(c.dir, Vector3(1.1f, 1.12f, 1.8f));
    const Vector3 axis = Vec::SafeNormalize(c.dir);
    // The offset is as long as side times the tangent: for dir (0, 2, 0) and 10 degrees side is
    // (3.6, 0, -2.2), about 4.22 long, so full is about 0.74.
    const float full = Vec::Magnitude(side) * std::tan(c.angle * engine::Mathf::Deg2Rad);
    float shortest = 1e9f, longest = 0.f;
    std::set<int> bearings;
    for (int i = 0; i < 300; ++i) {
      const Vector3 offset = RandomX::RandomVector3(c.dir, c.angle, c.allowSmaller) - c.dir;
      const float len = Vec::Magnitude(offset);
      // Sideways only, never along dir.
      EXPECT_NEAR(Vec::Dot(offset, axis), 0.f, 1e-4f * (1.f + full));
      if (c.allowSmaller) {
        EXPECT_LE(len, full * (1.f + 1e-4f) + 1e-5f);
      } else {
        EXPECT_NEAR(len, full, 1e-4f * (1.f + full));
      }
      shortest = std::min(shortest, len);
      longest = std::max(longest, len);
      // The bearing of a very short offset is mostly rounding noise.
      if (len < 0.05f * Vec::Magnitude(side)) continue;
      // The bearing around dir, measured from the unrotated side vector, is a whole degree.
      float deg = std::atan2(Vec::Dot(Vec::Cross(side, offset), axis), Vec::Dot(side, offset)) * kRad2Deg;
      // atan2 gives -180 to 180; the shift and the later % 360 map a full turn to 0.
      if (deg < 0.f) deg += 360.f;
      const float whole = std::round(deg);
      EXPECT_NEAR(deg, whole, 0.05f);
      bearings.insert(static_cast<int>(whole) % 360);
    }
    if (c.angle > 0.f) {
      // At angle 0 the offsets are skipped as too short, so no bearings are collected.
      EXPECT_GT(bearings.size(), 100u) << c.angle;
    }
    if (c.allowSmaller) {
      EXPECT_LT(shortest, 0.1f * full);
      EXPECT_GT(longest, 0.9f * full);
    }
  }
}

}  // namespace
