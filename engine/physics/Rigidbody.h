#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

// A body the physics world moves (dynamic) or that the game moves (kinematic). The solid
// colliders on its object and below it (up to another body) are its shape.
class Rigidbody : public Behaviour {
  GM_OBJECT(Rigidbody, Behaviour)
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool k);
  bool detectCollisions() const { return detectCollisions_; }
  void SetDetectCollisions(bool d);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c);
  bool freezeRotation() const;
  void SetFreezeRotation(bool freeze);

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(Vector3 w);

  // The body's pose in the world (its transform's).
  Vector3 position() const;
  Quaternion rotation() const;
  // Taken to at the next physics step (kinematic bodies sweep there, pushing dynamic ones).
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Away from `position` (lowered by `upwardsModifier`), scaled by 1 - distance / radius;
  // nothing beyond the radius; a radius of 0 gives the full force at any distance.
  void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.f,
                         ForceMode mode = ForceMode::Force);
  // Recomputes the inertia from the current colliders and mass.
  void ResetInertiaTensor();
  // A kinematic body still for a whole step sleeps until it is moved (or woken).
  bool IsSleeping() const;
  void WakeUp();
  void Sleep() {}

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

  // Pending moves, consumed by the world at the step.
  std::optional<Vector3> TakePendingPosition() { auto p = pendingPosition_; pendingPosition_.reset(); return p; }
  std::optional<Quaternion> TakePendingRotation() { auto r = pendingRotation_; pendingRotation_.reset(); return r; }
  std::uint32_t settingsVersion() const { return settingsVersion_; }
  int physicsSlot() const { return slot_; }

 private:
  friend class PhysicsWorld;
  void Changed();

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool detectCollisions_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

  // While out of the world.
  Vector3 velocity_{0.f};
  Vector3 angularVelocity_{0.f};
  std::optional<Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;
  std::uint32_t settingsVersion_ = 0;
  int slot_ = -1;
};

}  // namespace engine
