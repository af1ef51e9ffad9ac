/*
 * Ties a collider to the physics world: enabling adds it, while disabling or destruction removes
 * it. A negative slot_ means not registered, so body lookups and raycasts then answer null or
 * false. Geometry and trigger edits meet in ShapeChanged(), which bumps the version and touches
 * the transform.
 */
#include "engine/physics/Collider.h"

#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {

GM_REGISTER(Collider, "Collider") { t.Field("isTrigger", &Collider::isTrigger_); }

Collider::~Collider() {
  // Normally gone already through OnDisable; this covers teardown paths that skip it.
  if (slot_ >= 0)
    if (auto* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Collider::ShapeChanged() {
  ++shapeVersion_;
  if (Transform* t = transform()) t->Touch();  // the physics world syncs what changed
}

void Collider::SetIsTrigger(bool trigger) {
  // Setting the same value again must not ask for a shape rebuild.
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  auto* w = PhysicsWorld::Find();
  return w && slot_ >= 0 ? w->AttachedBody(*this) : nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  auto* w = PhysicsWorld::Find();
  return w && slot_ >= 0 && w->RaycastOne(*this, ray.origin, ray.direction, maxDistance, hit);
}

// Only enabling uses Get(); the other paths use Find() and do nothing when it returns null.
void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Collider::OnDisable() {
  if (auto* w = PhysicsWorld::Find()) w->Remove(*this);
}
void Collider::OnTransformParentChanged() {
  if (auto* w = PhysicsWorld::Find()) w->HierarchyChanged();
}

}  // namespace engine
