/*
 * Checks the quaternion helpers: Euler angles in both directions, axis and angle, look and from-to
 * rotations, interpolation and limited turning. Angles are in degrees. One rotation has two
 * quaternions and many Euler triples, so most results are compared as rotations or by what they do
 * to a vector, not component by component. Exact equality is kept for a few special inputs, such
 * as the zero quaternion.
 */
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(QuatTest, EulerTurnsAxesTheEngineWay) {
  struct Case {
    Vector3 euler, input, expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // yaw right turns forward to the right
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitch 90 looks down
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // roll
      {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
      // Z is applied before Y: roll x to y, then yaw leaves y alone.
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
      // X is applied before Y: pitch up-vector to forward, then yaw forward to right.
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
      // Z before X: roll x to y, then pitch y to forward.
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quat::Rotate(Quat::Euler(c.euler), c.input), c.expected))
        << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
}

TEST(QuatTest, EulerReadsBackInRange) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back from 0 up to 360, so -10 reads 350 and 725 reads 5. These pitches stay within
  // 90 degrees of level, which is why the same triple can be expected back.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},          {{10, 20, 30}, {10, 20, 30}},
      {{45, 135, 300}, {45, 135, 300}}, {{-10, -20, -30}, {350, 340, 330}},
      {{370, 725, -360}, {10, 5, 0}},  {{80, 359, 1}, {80, 359, 1}},
      {{280, 90, 180}, {280, 90, 180}}, {{0, 180, 0}, {0, 180, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 e = Quat::ToEuler(Quat::Euler(c.in));
    for (int i = 0; i < 3; ++i) {
      // Compare on the circle so 359.9999 and 0 count as equal.
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0.f, 2e-3f)
          << "in " << c.in.x << "," << c.in.y << "," << c.in.z << " component " << i
          << " read " << e[i];
    }
  }
}

TEST(QuatTest, ToEulerAlwaysReproducesTheRotation) {
  // Includes pitches beyond 90 (read back as another triple) and the straight up/down poles.
  const Vector3 inputs[] = {{120, 30, 40}, {-135, 10, 270}, {90, 30, 0}, {-90, 45, 10},
                            {270, 0, 15},  {89.9f, 12, 34}, {181, 182, 183}};
  for (Vector3 in : inputs) {
    const Quaternion q = Quat::Euler(in);
    const Vector3 e = Quat::ToEuler(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.f);
      EXPECT_LT(e[i], 360.f);
    }
    EXPECT_TRUE(SameRotation(Quat::Euler(e), q, 0.05f)) << in.x << "," << in.y << "," << in.z;
  }
}

TEST(QuatTest, AngleBetweenRotations) {
  struct Case {
    Quaternion a, b;
    float expected;
  };
  const Quaternion yaw90 = Quat::Euler(0, 90, 0);
  const Case cases[] = {
      {Quat::Identity(), yaw90, 90.f},
      {Quat::Identity(), Quat::Euler(0, 180, 0), 180.f},
      {Quat::Identity(), Quat::AngleAxis(270.f, {0, 1, 0}), 90.f},  // the short way round
      {yaw90, -yaw90, 0.f},                                           // same rotation
      {Quat::Euler(30, 0, 0), Quat::Euler(30, 0, 0), 0.f},
      {Quat::AngleAxis(10, {1, 1, 0}), Quat::AngleAxis(50, {1, 1, 0}), 40.f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Quat::Angle(c.a, c.b), c.expected, 0.01f);
}

TEST(QuatTest, AngleAxisRoundTrip) {
  // The axis has length 2 on purpose: it must be normalised on the way in, and it comes back with
  // length 1.
  const Quaternion q = Quat::AngleAxis(75.f, {0, 2, 0});
  float degrees = 0;
  Vector3 axis;
  Quat::ToAngleAxis(q, degrees, axis);
  EXPECT_NEAR(degrees, 75.f, 1e-3f);
  EXPECT_TRUE(Near(axis, {0, 1, 0}));
  // A zero axis has no direction, so the result is no rotation at all.
  EXPECT_TRUE(SameRotation(Quat::AngleAxis(40, Vector3(0)), Quat::Identity()));
}

TEST(QuatTest, LookRotation) {
  EXPECT_TRUE(SameRotation(Quat::LookRotation(Vector3(0)), Quat::Identity(), 0.f));
  struct Case {
    Vector3 forward, up;
  };
  // The cases with forward along +Y or -Y are parallel to up, which leaves the roll undefined. The
  // last up vector is neither of unit length nor perpendicular to forward.
  const Case cases[] = {
      {{1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}}, {{1, 1, 1}, {0, 1, 0}},
      {{0, 0, 1}, {1, 1, 0}},  {{0, 1, 0}, {0, 1, 0}},  {{0, -3, 0}, {0, 1, 0}},
      {{2, 0, 5}, {0, 0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quat::LookRotation(c.forward, c.up);
    const Vector3 f = Vec::SafeNormalize(c.forward);
    EXPECT_TRUE(Near(q * Vec::Forward(), f));
    // Up cross forward gives right: Y cross Z is X. When the two are parallel the product
    // vanishes, so the checks below are skipped and only forward is verified.
    const Vector3 right = glm::cross(c.up, f);
    if (glm::length(right) > 1e-4f) {
      // The rotated up stays in the plane of forward and up, on up's side.
      const Vector3 rotatedUp = q * Vec::Up();
      EXPECT_NEAR(glm::dot(rotatedUp, glm::normalize(right)), 0.f, 1e-4f);
      EXPECT_GT(glm::dot(rotatedUp, c.up), 0.f);
      EXPECT_TRUE(Near(q * Vec::Right(), glm::normalize(right)));
    }
  }
  EXPECT_TRUE(SameRotation(Quat::LookRotation({1, 0, 0}), Quat::Euler(0, 90, 0)));
}

TEST(QuatTest, FromToRotation) {
  struct Case {
    Vector3 from, to;
  };
  // For opposite vectors the cross product is zero and gives no axis, so some perpendicular one
  // has to be chosen. Lengths vary to show that only direction counts.
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 0}},  {{1, 0, 0}, {-1, 0, 0}},
      {{0, 1, 0}, {0, -2, 0}}, {{1, 2, 3}, {-3, 1, 0.5f}}, {{0, 0, 5}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quat::FromToRotation(c.from, c.to);
    EXPECT_TRUE(Near(q * glm::normalize(c.from), glm::normalize(c.to)));
    // The turn must be no larger than the angle between the vectors, which rules out an added
    // twist about the target.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), q), Vec::Angle(c.from, c.to), 0.05f);
  }
  EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vector3(0), {1, 0, 0}), Quat::Identity(), 0.f));
}

TEST(QuatTest, SlerpAndLerp) {
  const Quaternion a = Quat::Identity();
  const Quaternion b = Quat::AngleAxis(30.f, {0, 1, 0});
  struct Case {
    float t, clamped, unclamped;
  };
  // At t = 2 the clamped form stops at 30 degrees while the unclamped one goes on to 60; at -1 it
  // turns 30 degrees backwards.
  const Case cases[] = {{0.f, 0.f, 0.f}, {0.5f, 15.f, 15.f}, {1.f, 30.f, 30.f},
                        {2.f, 30.f, 60.f}, {-1.f, 0.f, -30.f}};
  for (const Case& c : cases) {
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, c.t), Quat::AngleAxis(c.clamped, {0, 1, 0})));
    EXPECT_TRUE(
        SameRotation(Quat::SlerpUnclamped(a, b, c.t), Quat::AngleAxis(c.unclamped, {0, 1, 0})));
  }
  // The shorter arc is taken even when b is given with the opposite sign.
  EXPECT_TRUE(SameRotation(Quat::Slerp(a, -b, 0.5f), Quat::AngleAxis(15.f, {0, 1, 0})));
  // At the midpoint Lerp and Slerp agree by symmetry, so 15 degrees is exact for both; at other
  // values of t inside the range they would differ slightly.
  EXPECT_TRUE(SameRotation(Quat::Lerp(a, -b, 0.5f), Quat::AngleAxis(15.f, {0, 1, 0})));
  EXPECT_TRUE(SameRotation(Quat::Lerp(a, b, 3.f), b));
}

TEST(QuatTest, RotateTowardsClampsTheStep) {
  const Quaternion from = Quat::Identity();
  const Quaternion to = Quat::Euler(0, 90, 0);
  struct Case {
    float maxDegrees, expectedFromStart;
  };
  const Case cases[] = {{0.f, 0.f}, {30.f, 30.f}, {89.f, 89.f}, {90.f, 90.f}, {500.f, 90.f}};
  for (const Case& c : cases) {
    const Quaternion q = Quat::RotateTowards(from, to, c.maxDegrees);
    EXPECT_NEAR(Quat::Angle(from, q), c.expectedFromStart, 0.01f);
    // The angle covered and the angle left add up to 90, so the result lies on the direct path and
    // not merely at the right distance from the start.
    EXPECT_NEAR(Quat::Angle(q, to), 90.f - c.expectedFromStart, 0.01f);
  }
  // With nothing left to turn, the target must come back exactly, without a division by the zero
  // angle.
  EXPECT_EQ(Quat::RotateTowards(to, to, 10.f), to);
}

TEST(QuatTest, InverseAndNormalize) {
  const Quaternion q = Quat::Euler(10, 20, 30);
  EXPECT_TRUE(SameRotation(q * Quat::Inverse(q), Quat::Identity()));
  const Quaternion scaled(2.f * q.w, 2.f * q.x, 2.f * q.y, 2.f * q.z);
  // A dot product near 1, and not -1, shows that normalising keeps the sign as well as the
  // rotation.
  EXPECT_NEAR(Quat::Dot(Quat::Normalize(scaled), q), 1.f, 1e-5f);
  EXPECT_EQ(Quat::Normalize(Quaternion(0, 0, 0, 0)), Quat::Identity());
}

}  // namespace
}  // namespace engine
