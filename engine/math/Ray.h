#pragma once
#include "engine/math/Types.h"
#include "engine/math/Vec.h"

namespace engine {

// A half-line: an origin and a unit direction (normalised on construction; zero stays zero).
struct Ray {
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(Vec::SafeNormalize(d)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin{0.f};
  Vector3 direction{0.f, 0.f, 1.f};
};

}  // namespace engine
