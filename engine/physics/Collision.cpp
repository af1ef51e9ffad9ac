/*
 * Both accessors look up the other collider at call time and return null when its reference no
 * longer yields one.
 */
#include "engine/physics/Collision.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider.get();
  return c ? c->transform() : nullptr;
}

}  // namespace engine
