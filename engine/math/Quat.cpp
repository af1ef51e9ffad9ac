/*
 * Converts rotations between Euler angles, angle and axis, direction vectors and quaternions, and
 * blends between them. Since q and -q are the same rotation, the blends flip one input when the
 * dot product is negative, and Angle ignores its sign. Euler conversions run in double and narrow
 * to float at the end. Zero axes, directions and quaternions give the identity, or zero angles
 * from ToEuler, instead of dividing by zero.
 */
#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"

namespace engine::Quat {
namespace {

constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;
constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;

float Wrap360(double degrees) {
  // fmod keeps the sign of its input, so -450 becomes -90 here and 270 after the shift.
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  const float f = static_cast<float>(r);
  // A tiny negative angle wraps to just under 360 in double, which may round up to 360 in float.
  return f >= 360.f ? 0.f : f;
}

Quaternion Scaled(Quaternion q, float s) { return Quaternion(q.w * s, q.x * s, q.y * s, q.z * s); }

}  // namespace

Quaternion Euler(float x, float y, float z) {
  const double hx = x * kDeg2RadD * 0.5;
  const double hy = y * kDeg2RadD * 0.5;
  const double hz = z * kDeg2RadD * 0.5;
  const double sx = std::sin(hx), cx = std::cos(hx);
  const double sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // Expanded product Y * X * Z: Z is applied first, then X, then Y.
  const double w = cy * cx * cz + sy * sx * sz;
  const double qx = cy * sx * cz + sy * cx * sz;
  const double qy = sy * cx * cz - cy * sx * sz;
  const double qz = cy * cx * sz - sy * sx * cz;
  return Quaternion(static_cast<float>(w), static_cast<float>(qx), static_cast<float>(qy),
                    static_cast<float>(qz));
}

Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 ToEuler(const Quaternion& q) {
  double w = q.w, x = q.x, y = q.y, z = q.z;
  const double norm = std::sqrt(w * w + x * x + y * y + z * z);
  if (norm < 1e-12) return Vector3(0.f);
  w /= norm;
  x /= norm;
  y /= norm;
  z /= norm;
  // Rotation matrix entries m<row><column> of R = Ry * Rx * Rz.
  const double m00 = 1.0 - 2.0 * (y * y + z * z);
  const double m02 = 2.0 * (x * z + w * y);
  const double m10 = 2.0 * (x * y + w * z);
  const double m11 = 1.0 - 2.0 * (x * x + z * z);
  const double m12 = 2.0 * (y * z - w * x);
  const double m20 = 2.0 * (x * z - w * y);
  const double m22 = 1.0 - 2.0 * (x * x + y * y);

  // Rounding can push the sine just past 1, where asin would return NaN.
  const double sinX = std::fmax(-1.0, std::fmin(1.0, -m12));
  double ex, ey, ez;
  if (std::fabs(sinX) < 0.9999995) {
    ex = std::asin(sinX);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis, so put it all in Y.
    ex = sinX > 0.0 ? 1.5707963267948966 : -1.5707963267948966;
    // With X at 90 the matrix only holds Y - Z (Y + Z at -90), so Euler(90, 50, 20) reads back as
    // (90, 30, 0), the same rotation.
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  }
  return Vector3(Wrap360(ex * kRad2DegD), Wrap360(ey * kRad2DegD), Wrap360(ez * kRad2DegD));
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = Vec::SafeNormalize(axis);
  if (n == Vector3(0.f)) return Identity();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis) {
  const Quaternion n = Normalize(q);
  const float w = Mathf::Clamp(n.w, -1.f, 1.f);
  // The sign of w is kept, so w = -0.7071 gives 270 degrees about the stored axis, not 90 about
  // its opposite.
  degrees = 2.f * std::acos(w) * Mathf::Rad2Deg;
  // This is the sine of the half angle, the length of the vector part. Near 0 or 360 degrees it
  // vanishes and the axis is arbitrary, so X is returned.
  const float s = std::sqrt(Mathf::Max(0.f, 1.f - w * w));
  if (s < 1e-6f) {
    axis = Vector3(1.f, 0.f, 0.f);
  } else {
    axis = Vector3(n.x, n.y, n.z) / s;
  }
}

float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(Quaternion a, Quaternion b) {
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.f);
  // Nearly equal rotations read as exactly 0 rather than acos noise.
  if (d > 1.f - 0.000001f) return 0.f;
  // acos gives half the angle: the identity against a 90 degree turn has d = 0.7071, so 45
  // degrees, doubled to 90.
  return std::acos(d) * 2.f * Mathf::Rad2Deg;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = Vec::SafeNormalize(forward);
  if (f == Vector3(0.f)) return Identity();
  // The order up x forward matters: Y x Z gives +X, while the reverse would mirror the basis and
  // quat_cast needs a proper rotation.
  Vector3 right = glm::cross(up, f);
  const float rightLength = glm::length(right);
  if (rightLength < 1e-6f) return FromToRotation(Vec::Forward(), f);
  right /= rightLength;
  const Vector3 trueUp = glm::cross(f, right);
  return Normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = Vec::SafeNormalize(from);
  const Vector3 b = Vec::SafeNormalize(to);
  if (a == Vector3(0.f) || b == Vector3(0.f)) return Identity();
  const float d = glm::dot(a, b);
  if (d >= 1.f - 1e-6f) return Identity();
  // Opposite directions have no cross product to turn about, so any perpendicular axis serves.
  // Right is tried first, and Up takes over when a lies along X.
  if (d <= -1.f + 1e-6f) {
    Vector3 axis = glm::cross(Vec::Right(), a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vec::Up(), a);
    return AngleAxis(180.f, axis);
  }
  const Vector3 c = glm::cross(a, b);
  // s is twice the cosine of the half angle, which yields w and the sine-scaled axis without
  // trigonometry. At 90 degrees d = 0, s = 1.4142 and w = 0.7071.
  const float s = std::sqrt((1.f + d) * 2.f);
  return Normalize(Quaternion(s * 0.5f, c.x / s, c.y / s, c.z / s));
}

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0.f) {
    b = Scaled(b, -1.f);
    cosine = -cosine;
  }
  // For nearly equal inputs the sine below approaches 0 and the division loses precision; the
  // linear blend is almost identical there.
  if (cosine > 0.9995f) return LerpUnclamped(a, b, t);
  const float angle = std::acos(Mathf::Min(cosine, 1.f));
  const float sine = std::sin(angle);
  const float wa = std::sin((1.f - t) * angle) / sine;
  const float wb = std::sin(t * angle) / sine;
  return Normalize(Quaternion(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb,
                              a.z * wa + b.z * wb));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.f) b = Scaled(b, -1.f);
  return Normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                              a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Angle reports 0 below roughly 0.16 degrees, so this both avoids the division and lands exactly
  // on the target.
  if (angle == 0.f) return to;
  // With 60 degrees to go, a maxDegrees of 15 gives t = 0.25, and -15 gives -0.25, which
  // extrapolates away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.f, maxDegrees / angle));
}

Quaternion Inverse(Quaternion q) {
  const float sqr = Dot(q, q);
  if (sqr <= 0.f) return Identity();
  // Dividing the conjugate by the squared length makes this a true inverse for quaternions of
  // other lengths too.
  return Quaternion(q.w / sqr, -q.x / sqr, -q.y / sqr, -q.z / sqr);
}

Quaternion Normalize(Quaternion q) {
  const float length = std::sqrt(Dot(q, q));
  // Also catches NaN components and lengths that overflow to infinity, not just zero.
  if (length < Mathf::Epsilon || !std::isfinite(length)) return Identity();
  return Scaled(q, 1.f / length);
}

// q must have unit length; glm's product does not normalise it.
Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }

}  // namespace engine::Quat
