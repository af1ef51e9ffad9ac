/*
 * Holds a body's settings and passes motion calls on to the physics world while the body is
 * registered there. Setting changes are not pushed: they raise a version and touch the transform,
 * which lists the body for the world's next sync. Velocities are kept here too, so they can be set
 * and read before registration, while forces and torques have no such store and are dropped when
 * there is no world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/object/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/math/Vec.h"

namespace engine {

// Fields bind to the members rather than the setters, so a write through them does not itself run
// Changed().
GM_REGISTER(Rigidbody, "Rigidbody") {
  t.Field("mass", &Rigidbody::mass_);
  t.Field("drag", &Rigidbody::drag_);
  t.Field("angularDrag", &Rigidbody::angularDrag_);
  t.Field("useGravity", &Rigidbody::useGravity_);
  t.Field("isKinematic", &Rigidbody::isKinematic_);
  t.Field("detectCollisions", &Rigidbody::detectCollisions_);
  t.Field("constraints", &Rigidbody::constraints_);
}

namespace {
// A slot below zero means the body is not registered; callers must handle the null this gives.
PhysicsWorld* WorldOf(const Rigidbody& b) { return b.physicsSlot() >= 0 ? PhysicsWorld::Find() : nullptr; }
}  // namespace

Rigidbody::~Rigidbody() {
  if (auto* w = WorldOf(*this)) w->Remove(*this);
}

void Rigidbody::Changed() {
  ++settingsVersion_;
  if (Transform* t = transform()) t->Touch();  // the physics world syncs what changed
}

void Rigidbody::SetMass(float m) { mass_ = m; Changed(); }
void Rigidbody::SetDrag(float d) { drag_ = d; Changed(); }
void Rigidbody::SetAngularDrag(float d) { angularDrag_ = d; Changed(); }
void Rigidbody::SetUseGravity(bool g) { useGravity_ = g; Changed(); }
void Rigidbody::SetIsKinematic(bool k) { isKinematic_ = k; Changed(); }
void Rigidbody::SetDetectCollisions(bool d) { detectCollisions_ = d; Changed(); }
void Rigidbody::SetConstraints(RigidbodyConstraints c) { constraints_ = c; Changed(); }
// Compares against the whole mask, so having only some of its bits set reads as false.
bool Rigidbody::freezeRotation() const {
  return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}
void Rigidbody::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints::FreezeRotation
                        : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

// While registered, the simulated value wins; velocity_ holds just the last value set through
// SetVelocity.
Vector3 Rigidbody::velocity() const {
  auto* w = WorldOf(*this);
  return w ? w->Velocity(*this) : velocity_;
}
void Rigidbody::SetVelocity(Vector3 v) {
  velocity_ = v;
  if (auto* w = WorldOf(*this)) w->SetVelocity(*this, v);
}
Vector3 Rigidbody::angularVelocity() const {
  auto* w = WorldOf(*this);
  return w ? w->AngularVelocity(*this) : angularVelocity_;
}
void Rigidbody::SetAngularVelocity(Vector3 v) {
  angularVelocity_ = v;
  if (auto* w = WorldOf(*this)) w->SetAngularVelocity(*this, v);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
// Only records the target, and a later call replaces it. The touch gets a body that is otherwise
// still looked at, and position() keeps returning the transform's current value meanwhile.
void Rigidbody::MovePosition(Vector3 p) {
  pendingPosition_ = p;
  if (Transform* t = transform()) t->Touch();
}
void Rigidbody::MoveRotation(Quaternion q) {
  pendingRotation_ = q;
  if (Transform* t = transform()) t->Touch();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (auto* w = WorldOf(*this)) w->ApplyForce(*this, force, mode);
}
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(transform()->TransformDirection(force), mode); }
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (auto* w = WorldOf(*this)) w->ApplyTorque(*this, torque, mode);
}
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (auto* w = WorldOf(*this)) w->ApplyForceAtPosition(*this, force, position, mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  const Vector3 center = transform()->position();
  const float distance = glm::length(center - position);
  // A radius of zero or less means no limit and no falloff. Otherwise force fades linearly: force
  // 100, radius 10 and distance 4 give scale 0.6, so 60 is applied.
  if (radius > 0 && distance > radius) return;
  const float scale = radius > 0 ? 1.f - distance / radius : 1.f;
  Vector3 origin = position;
  // Lowering the origin tilts the push upwards; the falloff above still uses the real position.
  origin.y -= upwardsModifier;
  Vector3 dir = Vec::SafeNormalize(center - origin);
  // A body exactly at the lowered origin has no direction, so it is pushed straight up.
  if (dir == Vector3(0.f)) dir = Vector3(0, 1, 0);
  AddForce(dir * (force * scale), mode);
}

bool Rigidbody::IsSleeping() const {
  auto* w = WorldOf(*this);
  return w && w->IsSleeping(*this);
}
void Rigidbody::WakeUp() {
  if (auto* w = WorldOf(*this)) w->WakeUp(*this);
}

void Rigidbody::ResetInertiaTensor() {
  if (auto* w = WorldOf(*this)) w->ResetInertia(*this);
}

// Get() creates the world if needed, unlike WorldOf, which only finds an existing one.
void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }
void Rigidbody::OnDisable() {
  if (auto* w = WorldOf(*this)) w->Remove(*this);
}
void Rigidbody::OnTransformParentChanged() {
  if (auto* w = WorldOf(*this)) w->HierarchyChanged();
}

}  // namespace engine
