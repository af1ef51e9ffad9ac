#pragma once
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a behaviour is told about a solid contact: the other side and the touching points.
struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body, if any
  Vector3 relativeVelocity{0.f};
  std::vector<ContactPoint> contacts;  // empty on exit

  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
