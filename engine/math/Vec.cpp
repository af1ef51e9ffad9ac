/*
 * Implements vector arithmetic, interpolation and damping for two and three components. Routines
 * that need real logic in both sizes are written once as templates in the unnamed namespace, and
 * the public overloads forward to them with a fixed component count. Nothing is remembered between
 * calls: the damping functions keep their state in the caller's velocity reference, so the same
 * variable has to be passed back on each step.
 */
#include "engine/math/Vec.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::Vec {
namespace {

// With the default precision, V<3> and V<2> are the same types as Vector3 and Vector2, which lets
// a caller's velocity bind directly to the template's reference.
template <glm::length_t N>
using V = glm::vec<N, float, glm::defaultp>;

template <glm::length_t N>
V<N> SafeNormalizeImpl(V<N> v) {
  // A NaN length also fails this comparison and so yields zero.
  const float mag = glm::length(v);
  if (mag > kNormalizeEpsilon) return v / mag;
  return V<N>(0.f);
}

template <glm::length_t N>
float AngleImpl(V<N> from, V<N> to) {
  // Takes one square root of the product of both squared lengths, and returns before the division
  // when that is nearly zero.
  const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denominator < 1e-15f) return 0.f;
  // Rounding can push the ratio just outside -1..1, where acos would give NaN.
  const float cosine = Mathf::Clamp(glm::dot(from, to) / denominator, -1.f, 1.f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

template <glm::length_t N>
V<N> MoveTowardsImpl(V<N> current, V<N> target, float maxDistanceDelta) {
  const V<N> diff = target - current;
  const float sqrDistance = glm::dot(diff, diff);
  // The zero test prevents a division by zero below. The sign test keeps a negative delta from
  // being squared into a reach: from 0 to 10, a delta of 12 lands on 10, 3 gives 3, and -3 moves
  // away to -3.
  if (sqrDistance == 0.f ||
      (maxDistanceDelta >= 0.f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + diff / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <glm::length_t N>
V<N> ClampMagnitudeImpl(V<N> v, float maxLength) {
  const float sqr = glm::dot(v, v);
  // Squared lengths are compared so the root is taken only when shortening: (3, 4) with a limit of
  // 2 becomes (1.2, 1.6).
  if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
  return v;
}

template <glm::length_t N>
V<N> SmoothDampImpl(V<N> current, V<N> target, V<N>& velocity, float smoothTime, float maxSpeed,
                    float deltaTime) {
  // The lower bound keeps omega finite when smoothTime is zero or negative.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);

  const V<N> originalTarget = target;
  V<N> change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sqrChange = glm::dot(change, change);
  if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
  // After clamping, the spring pulls towards a nearer point. From 0 to 100 with maxSpeed 10 and
  // smoothTime 1, the change shrinks to -10 and the working target becomes 10; originalTarget
  // keeps the 100 for the overshoot test.
  target = current - change;

  const V<N> temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  V<N> output = target + (change + temp) * decay;

  // Never pass the target: land on it and stop.
  if (glm::dot(originalTarget - current, output - originalTarget) > 0.f) {
    output = originalTarget;
    // A leftover velocity would carry the next call past the target again.
    velocity = V<N>(0.f);
  }
  return output;
}

}  // namespace

float Magnitude(Vector3 v) { return glm::length(v); }
float Magnitude(Vector2 v) { return glm::length(v); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
float SqrMagnitude(Vector2 v) { return glm::dot(v, v); }
float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }
float Dot(Vector3 a, Vector3 b) { return glm::dot(a, b); }
float Dot(Vector2 a, Vector2 b) { return glm::dot(a, b); }
Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }
Vector3 Scale(Vector3 a, Vector3 b) { return a * b; }
Vector2 Scale(Vector2 a, Vector2 b) { return a * b; }
Vector3 Min(Vector3 a, Vector3 b) { return glm::min(a, b); }
Vector3 Max(Vector3 a, Vector3 b) { return glm::max(a, b); }

Vector3 SafeNormalize(Vector3 v) { return SafeNormalizeImpl<3>(v); }
Vector2 SafeNormalize(Vector2 v) { return SafeNormalizeImpl<2>(v); }

float Angle(Vector3 from, Vector3 to) { return AngleImpl<3>(from, to); }
float Angle(Vector2 from, Vector2 to) { return AngleImpl<2>(from, to); }

// The cross product's side of axis picks the sign, so axis need not be unit length. Forward to
// Right about Up gives +90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// Turns a's direction by a fraction of the angle and blends the lengths: halfway from (2, 0, 0) to
// (0, 4, 0) is 45 degrees round with length 3.
Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / lengthA;
  const Vector3 dirB = b / lengthB;
  const float cosine = Mathf::Clamp(glm::dot(dirA, dirB), -1.f, 1.f);
  const float angle = std::acos(cosine);
  Vector3 axis = glm::cross(dirA, dirB);
  // Parallel directions leave almost no cross product, so normalising it would give a meaningless
  // axis.
  if (glm::length(axis) < 1e-6f) {
    if (cosine > 0.f) return LerpUnclamped(a, b, t);  // same direction
    // Opposite directions: any perpendicular axis will do; pick one deterministically.
    axis = glm::cross(dirA, std::fabs(dirA.x) < 0.9f ? Right() : Up());
  }
  axis = glm::normalize(axis);
  const Vector3 dir = glm::angleAxis(angle * t, axis) * dirA;
  return dir * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return MoveTowardsImpl<3>(current, target, maxDistanceDelta);
}
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return MoveTowardsImpl<2>(current, target, maxDistanceDelta);
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeImpl<3>(v, maxLength); }
Vector2 ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeImpl<2>(v, maxLength); }

// Dividing by the squared length lets onNormal have other lengths: (3, 4, 0) onto (2, 0, 0) is 6 /
// 4 times it, or (3, 0, 0).
Vector3 Project(Vector3 v, Vector3 onNormal) {
  const float sqr = glm::dot(onNormal, onNormal);
  if (sqr < Mathf::Epsilon) return Zero();
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

// A zero normal projects to zero, so v comes back unchanged.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

// Expects a unit normal, as nothing here divides by its length.
Vector3 Reflect(Vector3 direction, Vector3 normal) {
  return direction - 2.f * glm::dot(normal, direction) * normal;
}
Vector2 Reflect(Vector2 direction, Vector2 normal) {
  return direction - 2.f * glm::dot(normal, direction) * normal;
}

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  return SmoothDampImpl<3>(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  return SmoothDampImpl<2>(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine::Vec
