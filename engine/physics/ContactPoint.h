#pragma once
#include "engine/math/Types.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;

// A point where two solid colliders touch; the normal points from the other collider toward this one.
struct ContactPoint {
  Vector3 point{0.f};
  Vector3 normal{0.f};
  float separation = 0.f;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace engine
