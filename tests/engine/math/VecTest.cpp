/*
 * Pins down the numeric results of the vector helpers: normalizing, angles, stepping, projection,
 * interpolation and damping. Most tests run a table of inputs through one helper and compare
 * within a tolerance, because the results are rounded floats. Degenerate inputs such as zero
 * vectors sit in the same tables, since they must give defined values rather than NaN. The damping
 * test differs in that it carries position and velocity from call to call.
 */
#include "engine/math/Vec.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

using testing::Near;

TEST(VecTest, SafeNormalize) {
  struct Case {
    Vector3 in, out;
  };
  // The cutoff lies between the lengths 1e-6, which gives zero, and 2e-5, which already gives a
  // unit vector.
  const Case cases[] = {{{0, 0, 0}, {0, 0, 0}},
                        {{1e-6f, 0, 0}, {0, 0, 0}},  // below the threshold: zero, not noise
                        {{3, 4, 0}, {0.6f, 0.8f, 0}},
                        {{0, 0, -7}, {0, 0, -1}},
                        {{2e-5f, 0, 0}, {1, 0, 0}}};
  for (const Case& c : cases) EXPECT_TRUE(Near(Vec::SafeNormalize(c.in), c.out));
  EXPECT_TRUE(Near(Vec::SafeNormalize(Vector2(0, 0)), Vector2(0, 0)));
  EXPECT_TRUE(Near(Vec::SafeNormalize(Vector2(0, -2)), Vector2(0, -1)));
}

TEST(VecTest, AnglesAndSignedAngles) {
  struct Case {
    Vector3 from, to, axis;
    float angle, signedAngle;
  };
  // The sign follows the cross product of from and to, measured along the axis: (1,0,0) x (0,0,1)
  // = (0,-1,0) points against up, hence -90. For opposite vectors the cross product is zero, and
  // the expected result is +180.
  const Case cases[] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 90.f, -90.f},  // right to forward is a left turn
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90.f, 90.f},   // forward to right is a right turn
      {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 180.f, 180.f},
      {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.f, 0.f},
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.f, 0.f},
      {{1, 1, 0}, {0, 2, 0}, {0, 0, 1}, 45.f, 45.f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vec::Angle(c.from, c.to), c.angle, 0.01f);
    EXPECT_NEAR(Vec::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 0.01f);
  }
  // In two dimensions counterclockwise is positive, so swapping the arguments flips the sign.
  EXPECT_NEAR(Vec::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.f, 0.01f);
  EXPECT_NEAR(Vec::SignedAngle(Vector2(0, 1), Vector2(1, 0)), -90.f, 0.01f);
}

TEST(VecTest, MoveTowardsAndClampMagnitude) {
  struct Case {
    Vector3 current, target;
    float maxDelta;
    Vector3 expected;
  };
  // A step longer than the distance stops at the target, and a negative one moves away from it. In
  // the last row the distance is 5, so 2.5 goes half way.
  const Case cases[] = {{{0, 0, 0}, {10, 0, 0}, 3.f, {3, 0, 0}},
                        {{0, 0, 0}, {10, 0, 0}, 20.f, {10, 0, 0}},
                        {{0, 0, 0}, {10, 0, 0}, -2.f, {-2, 0, 0}},
                        {{1, 1, 1}, {1, 1, 1}, 1.f, {1, 1, 1}},
                        {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Vec::MoveTowards(c.current, c.target, c.maxDelta), c.expected));
  }
  EXPECT_TRUE(Near(Vec::ClampMagnitude(Vector3(3, 4, 0), 1.f), {0.6f, 0.8f, 0}));
  EXPECT_TRUE(Near(Vec::ClampMagnitude(Vector3(0.3f, 0.4f, 0), 1.f), {0.3f, 0.4f, 0}));
}

TEST(VecTest, ProjectionsAndReflection) {
  EXPECT_TRUE(Near(Vec::Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}));
  // Projecting onto a zero vector gives zero instead of dividing by its zero length.
  EXPECT_TRUE(Near(Vec::Project({2, 3, 4}, {0, 0, 0}), {0, 0, 0}));
  EXPECT_TRUE(Near(Vec::ProjectOnPlane({2, 3, 4}, {0, 1, 0}), {2, 0, 4}));
  EXPECT_TRUE(Near(Vec::Reflect({1, -1, 0}, {0, 1, 0}), {1, 1, 0}));
  EXPECT_TRUE(Near(Vec::Reflect(Vector2(1, -1), Vector2(0, 1)), Vector2(1, 1)));
  EXPECT_TRUE(Near(Vec::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
  EXPECT_TRUE(Near(Vec::Cross(Vec::Up(), Vec::Forward()), Vec::Right()));
}

TEST(VecTest, Lerps) {
  EXPECT_TRUE(Near(Vec::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3}));
  EXPECT_TRUE(Near(Vec::Lerp({0, 0, 0}, {2, 4, 6}, 2.f), {2, 4, 6}));
  EXPECT_TRUE(Near(Vec::LerpUnclamped({0, 0, 0}, {2, 4, 6}, 2.f), {4, 8, 12}));
  // Direction and length are blended separately: half of the 90 degree turn is 45 degrees, and
  // halfway between the lengths 1 and 2 is 1.5.
  EXPECT_TRUE(Near(Vec::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f),
                   Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f));
}

TEST(VecTest, SmoothDampClampsAndNeverOvershoots) {
  // Overshoot: a large velocity towards a near target lands on the target and stops.
  Vector3 velocity(100, 0, 0);
  EXPECT_EQ(Vec::SmoothDamp({0, 0, 0}, {1, 0, 0}, velocity, 0.3f, Mathf::Infinity, 0.1f),
            Vector3(1, 0, 0));
  EXPECT_EQ(velocity, Vector3(0));

  // The speed stays at or under maxSpeed along any direction.
  Vector3 position(0);
  velocity = Vector3(0);
  const Vector3 target(300, 400, 0);
  // 400 steps of 0.02 s at speed 2 cover at most 16 of the 500 units, so the motion is still at
  // full speed when the loop ends.
  for (int i = 0; i < 400; ++i) {
    const Vector3 next = Vec::SmoothDamp(position, target, velocity, 0.5f, 2.f, 0.02f);
    EXPECT_LE(glm::length(next - position), 2.f * 0.02f * 1.01f);
    position = next;
  }
  EXPECT_NEAR(glm::length(velocity), 2.f, 0.1f);
  EXPECT_TRUE(Near(Vec::SafeNormalize(position), {0.6f, 0.8f, 0}));

  Vector2 velocity2(0);
  Vector2 p2(0);
  // This runs for 12 s, 120 times the smoothing time, so the point has settled.
  for (int i = 0; i < 600; ++i) p2 = Vec::SmoothDamp(p2, Vector2(1, 1), velocity2, 0.1f, 100.f, 0.02f);
  EXPECT_TRUE(Near(p2, Vector2(1, 1), 1e-3f));
}

}  // namespace
}  // namespace engine
