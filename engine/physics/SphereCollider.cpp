/*
 * Registers center and radius as named fields and packs both, unchanged, into a ColliderShape of
 * the sphere kind.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

GM_REGISTER(SphereCollider, "SphereCollider") {
  t.Field("center", &SphereCollider::center_);
  t.Field("radius", &SphereCollider::radius_);
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

}  // namespace engine
