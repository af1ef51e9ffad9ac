#pragma once
#include "engine/math/Types.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// One hit of a query: where, the surface normal there, how far along the cast, and what.
struct RaycastHit {
  Vector3 point{0.f};
  Vector3 normal{0.f};
  float distance = 0.f;
  Ref<Collider> collider;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

}  // namespace engine
