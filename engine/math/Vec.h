#pragma once
#include "engine/math/Types.h"

namespace engine::Vec {

// Vectors shorter than this normalise to zero rather than to noise.
inline constexpr float kNormalizeEpsilon = 1e-5f;

inline Vector3 Forward() { return {0.f, 0.f, 1.f}; }
inline Vector3 Back() { return {0.f, 0.f, -1.f}; }
inline Vector3 Up() { return {0.f, 1.f, 0.f}; }
inline Vector3 Down() { return {0.f, -1.f, 0.f}; }
inline Vector3 Right() { return {1.f, 0.f, 0.f}; }
inline Vector3 Left() { return {-1.f, 0.f, 0.f}; }
inline Vector3 One() { return {1.f, 1.f, 1.f}; }
inline Vector3 Zero() { return {0.f, 0.f, 0.f}; }

float Magnitude(Vector3 v);
float Magnitude(Vector2 v);
float SqrMagnitude(Vector3 v);
float SqrMagnitude(Vector2 v);
float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
float Dot(Vector2 a, Vector2 b);
Vector3 Cross(Vector3 a, Vector3 b);
Vector3 Scale(Vector3 a, Vector3 b);
Vector2 Scale(Vector2 a, Vector2 b);
Vector3 Min(Vector3 a, Vector3 b);
Vector3 Max(Vector3 a, Vector3 b);

// Unit vector, or zero when the input is (nearly) zero.
Vector3 SafeNormalize(Vector3 v);
Vector2 SafeNormalize(Vector2 v);

// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
float Angle(Vector2 from, Vector2 to);
// Angle in degrees, negative when the turn from -> to is clockwise looking down axis
// (i.e. when cross(from, to) points away from axis).
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// Counter-clockwise positive, in the XY plane.
float SignedAngle(Vector2 from, Vector2 to);

Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
// Spherical interpolation of direction and linear interpolation of length.
Vector3 Slerp(Vector3 a, Vector3 b, float t);
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
Vector3 ClampMagnitude(Vector3 v, float maxLength);
Vector2 ClampMagnitude(Vector2 v, float maxLength);
// Zero when onNormal is zero.
Vector3 Project(Vector3 v, Vector3 onNormal);
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
Vector3 Reflect(Vector3 direction, Vector3 normal);
Vector2 Reflect(Vector2 direction, Vector2 normal);
Vector2 Perpendicular(Vector2 v);  // rotated 90 degrees counter-clockwise

// Vector form of Mathf::SmoothDamp: the change is clamped to maxSpeed * smoothTime in length,
// and the result never passes the target.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime);

}  // namespace engine::Vec
