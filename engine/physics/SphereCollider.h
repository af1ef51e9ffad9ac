/*
 * A collider shaped as a sphere; its setters store the new value before calling ShapeChanged, so a
 * shape() read from there is already current.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  GM_OBJECT(SphereCollider, Collider)
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; ShapeChanged(); }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; ShapeChanged(); }
  ColliderShape shape() const override;

 private:
  Vector3 center_{0.f};
  float radius_ = 0.5f;
};

}  // namespace engine
