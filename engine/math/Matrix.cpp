/*
 * Builds 4x4 transforms from position, rotation and scale, applies them to points and directions,
 * and takes them apart again. Quaternions are normalised before they become matrices, so callers
 * may pass ones that have drifted from unit length. GetScale and GetRotation read the basis
 * columns directly and expect an affine matrix without shear. LookAt goes through WorldToCamera,
 * which inverts a pose without a general matrix inverse.
 */
#include "engine/math/Matrix.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace engine::Matrix {

Matrix4x4 Translate(Vector3 position) { return glm::translate(Matrix4x4(1.f), position); }
Matrix4x4 Rotate(Quaternion rotation) { return glm::mat4_cast(Quat::Normalize(rotation)); }
Matrix4x4 Scale(Vector3 scale) { return glm::scale(Matrix4x4(1.f), scale); }

Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Scaling the columns of R gives R * S, and writing the last column adds T, so no matrix product
  // is needed.
  Matrix4x4 m = Rotate(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.f);
  return m;
}

Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point) {
  const Vector4 r = m * Vector4(point, 1.f);
  if (r.w == 0.f) return Vector3(r);
  return Vector3(r) / r.w;
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point) {
  return Vector3(m[0]) * point.x + Vector3(m[1]) * point.y + Vector3(m[2]) * point.z +
         Vector3(m[3]);
}

Vector3 MultiplyVector(const Matrix4x4& m, Vector3 vector) {
  return Vector3(m[0]) * vector.x + Vector3(m[1]) * vector.y + Vector3(m[2]) * vector.z;
}

Matrix4x4 Inverse(const Matrix4x4& m) {
  if (glm::determinant(m) == 0.f) return Matrix4x4(0.f);
  return glm::inverse(m);
}

Matrix4x4 Transpose(const Matrix4x4& m) { return glm::transpose(m); }
float Determinant(const Matrix4x4& m) { return glm::determinant(m); }

Vector3 GetPosition(const Matrix4x4& m) { return Vector3(m[3]); }

Vector3 GetScale(const Matrix4x4& m) {
  Vector3 s(glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2])));
  // Lengths lose the sign, so scale (1, -2, 3) reads back as (-1, 2, 3); GetRotation divides by
  // the same signed values and still gets a proper rotation.
  if (glm::determinant(glm::mat3(m)) < 0.f) s.x = -s.x;
  return s;
}

Quaternion GetRotation(const Matrix4x4& m) {
  const Vector3 s = GetScale(m);
  if (s.x == 0.f || s.y == 0.f || s.z == 0.f) return Quat::Identity();
  const glm::mat3 r(Vector3(m[0]) / s.x, Vector3(m[1]) / s.y, Vector3(m[2]) / s.z);
  return Quat::Normalize(glm::quat_cast(r));
}

Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
  return glm::perspectiveLH_NO(fovYDegrees * Mathf::Deg2Rad, aspect, zNear, zFar);
}

Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return glm::orthoLH_NO(left, right, bottom, top, zNear, zFar);
}

Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up) {
  return WorldToCamera(eye, Quat::LookRotation(target - eye, up));
}

Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation) {
  const Quaternion inv = Quat::Inverse(Quat::Normalize(rotation));
  Matrix4x4 m = glm::mat4_cast(inv);
  // The inverse of T * R moves by the rotated -position: an unrotated camera at z = 5 sends the
  // world origin to z = -5.
  m[3] = Vector4(inv * -position, 1.f);
  return m;
}

}  // namespace engine::Matrix
