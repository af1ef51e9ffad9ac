/*
 * Registers the four capsule fields by name and copies them as stored into a ColliderShape, whose
 * box and mesh members keep their defaults.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

GM_REGISTER(CapsuleCollider, "CapsuleCollider") {
  t.Field("center", &CapsuleCollider::center_);
  t.Field("radius", &CapsuleCollider::radius_);
  t.Field("height", &CapsuleCollider::height_);
  t.Field("direction", &CapsuleCollider::direction_);
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

}  // namespace engine
