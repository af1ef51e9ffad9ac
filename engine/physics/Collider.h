#pragma once
#include <cstdint>

#include "engine/math/Ray.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

// A shape in the physics world. Solid colliders under a Rigidbody move with it; the rest
// are static. A trigger reports overlaps instead of pushing. Enabled and active: in the world.
class Collider : public Behaviour {
  GM_OBJECT(Collider, Behaviour)
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  // The nearest Rigidbody on this object or above it that is in the world.
  Rigidbody* attachedRigidbody() const;

  // This collider alone, as it sits in the world now. False when disabled.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  // Geometry in local space (before the transform's scale).
  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

  // Bumped whenever the geometry or the trigger flag changes; the world rebuilds the shape.
  std::uint32_t shapeVersion() const { return shapeVersion_; }
  int physicsSlot() const { return slot_; }

 protected:
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  std::uint32_t shapeVersion_ = 0;
  int slot_ = -1;  // index in the physics world while registered
};

}  // namespace engine
