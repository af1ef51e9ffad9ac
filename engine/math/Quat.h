#pragma once
#include "engine/math/Types.h"

// Rotations in the engine's frame: left-handed, Y up, Z forward. Euler angles are degrees,
// applied about Z first, then X, then Y (so q = Y * X * Z), and read back each in [0, 360).
namespace engine::Quat {

inline Quaternion Identity() { return Quaternion(1.f, 0.f, 0.f, 0.f); }

Quaternion Euler(Vector3 degrees);
Quaternion Euler(float x, float y, float z);
Vector3 ToEuler(const Quaternion& q);

Quaternion AngleAxis(float degrees, Vector3 axis);  // identity for a zero axis
// Recovers the angle (degrees) and unit axis of q; angle in [0, 360].
void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis);

// Angle in degrees between two rotations, 0..180.
float Angle(Quaternion a, Quaternion b);
float Dot(Quaternion a, Quaternion b);

// Rotation whose Z axis points along forward and whose Y axis lies in the plane of forward and
// up. Identity for a zero forward; when up is parallel to forward, the shortest rotation from Z.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0.f, 1.f, 0.f});
// Shortest rotation taking the direction of from onto the direction of to.
Quaternion FromToRotation(Vector3 from, Vector3 to);

// Spherical interpolation along the shorter arc.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
// Normalised linear interpolation along the shorter arc.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
// Turns from towards to by at most maxDegrees (a negative value turns away).
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

Quaternion Inverse(Quaternion q);
Quaternion Normalize(Quaternion q);  // identity for a zero quaternion
Vector3 Rotate(Quaternion q, Vector3 v);

}  // namespace engine::Quat
