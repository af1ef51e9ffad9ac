/*
 * Gives the math tests comparisons that return a gtest assertion result, so a failure inside
 * EXPECT_TRUE prints the values involved. Vectors are compared component by component, rotations
 * by the angle between them.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Types.h"

namespace engine::testing {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  // The tolerance applies to each component, not to the distance. A NaN fails, since comparisons
  // with it are false.
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Vector3(tolerance)))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
         << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
  // Both z values are 0, so they never affect the result.
  return Near(Vector3(actual, 0.f), Vector3(expected, 0.f), tolerance);
}

// Same rotation (q and -q are the same rotation).
inline ::testing::AssertionResult SameRotation(Quaternion a, Quaternion b, float degrees = 0.01f) {
  const float angle = Quat::Angle(a, b);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

}  // namespace engine::testing
