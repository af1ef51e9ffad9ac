/*
 * Registers the box's centre and size as named fields and copies both into a fresh ColliderShape
 * whenever shape() is called.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

GM_REGISTER(BoxCollider, "BoxCollider") {
  t.Field("center", &BoxCollider::center_);
  t.Field("size", &BoxCollider::size_);
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

}  // namespace engine
