#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class Collider;
class Rigidbody;

// The engine's physics module over Bullet. Made on first use by the current engine. Each fixed
// step: pending body moves, moved transforms into the world, one simulation step of exactly the
// fixed time, dynamic bodies back into their transforms, then trigger and collision
// enter/stay/exit to the behaviours on both objects.
class PhysicsWorld : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The current engine's world, added on first use.
  static PhysicsWorld& Get();
  // Null when the current engine has none yet.
  static PhysicsWorld* Find();

  void FixedStep(double dt) override;

  Vector3 gravity() const;
  void SetGravity(Vector3 g);
  void LayerMatrixChanged();
  void SyncTransforms();

  // Registration, from the components' enable/disable hooks.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& b);
  void Remove(Rigidbody& b);
  void HierarchyChanged();

  // Body state while in the world.
  Vector3 Velocity(const Rigidbody& b) const;
  void SetVelocity(Rigidbody& b, Vector3 v);
  Vector3 AngularVelocity(const Rigidbody& b) const;
  void SetAngularVelocity(Rigidbody& b, Vector3 w);
  void ApplyForce(Rigidbody& b, Vector3 force, ForceMode mode);
  void ApplyTorque(Rigidbody& b, Vector3 torque, ForceMode mode);
  void ApplyForceAtPosition(Rigidbody& b, Vector3 force, Vector3 position, ForceMode mode);
  void ResetInertia(Rigidbody& b);
  Rigidbody* AttachedBody(const Collider& c) const;
  // Still kinematic bodies and standalone colliders sleep: the step skips them until moved.
  bool IsSleeping(const Rigidbody& b) const;
  bool IsSleeping(const Collider& c) const;
  void WakeUp(Rigidbody& b);

  // Queries (see Physics).
  struct Query {
    int layerMask = ~0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    std::span<const Collider* const> ignore;  // looked through, as if not there
  };
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, const Query& q, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, const Query& q);
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, const Query& q, RaycastHit* hit);
  bool CapsuleCast(Vector3 p1, Vector3 p2, float radius, Vector3 direction, float maxDistance, const Query& q,
                   RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(Vector3 position, float radius, const Query& q);
  bool RaycastOne(const Collider& c, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit);

  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  // Colliders and bodies the last sync looked at: those changed since the one before.
  std::size_t lastSyncVisits() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
