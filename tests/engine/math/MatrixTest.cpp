/*
 * Checks the matrix helpers against direct vector and quaternion arithmetic, then the view and
 * projection matrices against points placed by hand. View space has x to the right, y up and z
 * growing ahead of the camera, and the projections map near to -1 and far to 1.
 */
#include "engine/math/Matrix.h"

#include <gtest/gtest.h>

#include "MathTestUtil.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

TEST(MathMatrixTest, TrsTransformsPointsAndVectors) {
  const Vector3 position(1, 2, 3);
  const Quaternion rotation = Quat::Euler(0, 90, 0);
  const Vector3 scale(2, 3, 4);
  const Matrix4x4 m = Matrix::TRS(position, rotation, scale);
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 2, 0.5f}};
  for (Vector3 p : points) {
    // Order matters: scale, then rotate, then move. For (0, 0, 1), scaling gives (0, 0, 4), the
    // yaw turns it to (4, 0, 0), and the position makes it (5, 2, 3). MultiplyVector leaves out
    // the last step.
    const Vector3 expected = position + rotation * (scale * p);
    EXPECT_TRUE(Near(Matrix::MultiplyPoint3x4(m, p), expected));
    EXPECT_TRUE(Near(Matrix::MultiplyPoint(m, p), expected));
    EXPECT_TRUE(Near(Matrix::MultiplyVector(m, p), rotation * (scale * p)));
    EXPECT_TRUE(Near(Matrix::MultiplyPoint3x4(Matrix::Inverse(m), expected), p));
  }
  EXPECT_TRUE(Near(Matrix::GetPosition(m), position));
  EXPECT_TRUE(Near(Matrix::GetScale(m), scale));
  EXPECT_TRUE(SameRotation(Matrix::GetRotation(m), rotation));
  // A zero matrix has no inverse; the zero matrix comes back instead of infinities or NaN.
  EXPECT_EQ(Matrix::Inverse(Matrix4x4(0.f)), Matrix4x4(0.f));
}

TEST(MathMatrixTest, CameraLooksAlongPositiveZ) {
  // A camera at +10 on X looking back at the origin: the origin is 10 ahead, world +Z is right.
  const Matrix4x4 view = Matrix::LookAt({10, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(Near(Matrix::MultiplyPoint3x4(view, {0, 0, 0}), {0, 0, 10}));
  EXPECT_TRUE(Near(Matrix::MultiplyPoint3x4(view, {10, 0, 1}), {1, 0, 0}));
  EXPECT_TRUE(Near(Matrix::MultiplyPoint3x4(view, {10, 1, 0}), {0, 1, 0}));

  const Matrix4x4 projection = Matrix::Perspective(90.f, 2.f, 1.f, 100.f);
  EXPECT_NEAR(Matrix::MultiplyPoint(projection, {0, 0, 1}).z, -1.f, 1e-5f);
  EXPECT_NEAR(Matrix::MultiplyPoint(projection, {0, 0, 100}).z, 1.f, 1e-4f);
  // Right edge of a 90 degree, 2:1 frustum at depth 1 is x = 2.
  EXPECT_TRUE(Near(Matrix::MultiplyPoint(projection, {2, 1, 1}), {1, 1, -1}));

  const Matrix4x4 ortho = Matrix::Ortho(-2, 2, -1, 1, 0, 10);
  EXPECT_TRUE(Near(Matrix::MultiplyPoint(ortho, {2, -1, 10}), {1, -1, 1}));
  EXPECT_TRUE(Near(Matrix::MultiplyPoint(ortho, {0, 0, 0}), {0, 0, -1}));
}

}  // namespace
}  // namespace engine
