/*
 * Stateless helpers that swap one component of a vector, move vectors between two and three
 * dimensions, and treat a two-component vector as an interval from x to y.
 */
#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Types.h"

namespace CorvalleTools::Core {

class VectorX {
 public:
  using V2 = engine::Vector2;
  using V3 = engine::Vector3;
  static V3 WithX(V3 v, float x) { return {x, v.y, v.z}; }
  static V3 WithY(V3 v, float y) { return {v.x, y, v.z}; }
  static V3 WithZ(V3 v, float z) { return {v.x, v.y, z}; }
  static V2 WithX(V2 v, float x) { return {x, v.y}; }
  static V2 WithY(V2 v, float y) { return {v.x, y}; }
  static V2 ToVector2XY(V3 v) { return {v.x, v.y}; }
  static V2 ToVector2XZ(V3 v) { return {v.x, v.z}; }
  static V2 ToVector2YZ(V3 v) { return {v.y, v.z}; }
  // The two components placed in the named slots, the third 0.
  static V3 ToVector3XY(V2 v) { return {v.x, v.y, 0.f}; }
  // The input's x goes to the first axis named and its y to the second, so (1, 2) becomes (2, 1,
  // 0).
  static V3 ToVector3YX(V2 v) { return {v.y, v.x, 0.f}; }
  static V3 ToVector3XZ(V2 v) { return {v.x, 0.f, v.y}; }
  // Here x lands in z and y in x: (1, 2) becomes (2, 0, 1).
  static V3 ToVector3ZX(V2 v) { return {v.y, 0.f, v.x}; }
  static V3 ToVector3YZ(V2 v) { return {0.f, v.x, v.y}; }
  // (1, 2) becomes (0, 2, 1), while ToVector3YZ gives (0, 1, 2).
  static V3 ToVector3ZY(V2 v) { return {0.f, v.y, v.x}; }
  // Between the interval's two values, t clamped.
  static float Lerp(V2 interval, float t) { return engine::Mathf::Lerp(interval.x, interval.y, t); }
  static float RandomRange(V2 range) { return engine::Random::Range(range.x, range.y); }
};

}  // namespace CorvalleTools::Core
