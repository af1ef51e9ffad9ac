#pragma once
#include "engine/math/Types.h"

// 4x4 helpers. Matrices are glm's column-major, column-vector convention: M * v, and
// TRS = T * R * S. Cameras look along +Z in their own (left-handed) space; projections map
// view depth [near, far] to clip-space z in [-1, 1].
namespace engine::Matrix {

inline Matrix4x4 Identity() { return Matrix4x4(1.f); }

Matrix4x4 Translate(Vector3 position);
Matrix4x4 Rotate(Quaternion rotation);
Matrix4x4 Scale(Vector3 scale);
Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

// Full projective transform of a point, divided by w (unchanged w == 0 is left undivided).
Vector3 MultiplyPoint(const Matrix4x4& m, Vector3 point);
// Affine transform of a point: ignores the projective row.
Vector3 MultiplyPoint3x4(const Matrix4x4& m, Vector3 point);
// Direction transform: ignores translation.
Vector3 MultiplyVector(const Matrix4x4& m, Vector3 vector);

Matrix4x4 Inverse(const Matrix4x4& m);  // the zero matrix for a singular input
Matrix4x4 Transpose(const Matrix4x4& m);
float Determinant(const Matrix4x4& m);

Vector3 GetPosition(const Matrix4x4& m);
// Length of each basis column; sign of the determinant goes to x for mirrored matrices.
Vector3 GetScale(const Matrix4x4& m);
Quaternion GetRotation(const Matrix4x4& m);

Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
// World-to-camera matrix of a camera at eye looking at target.
Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up = {0.f, 1.f, 0.f});
// World-to-camera matrix of a camera placed with the given pose.
Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation);

}  // namespace engine::Matrix
