/*
 * Keeps a box's centre and size in local space, a unit box by default; each setter stores its
 * value before calling ShapeChanged(), so the new geometry gets picked up.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  GM_OBJECT(BoxCollider, Collider)
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; ShapeChanged(); }
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s) { size_ = s; ShapeChanged(); }
  ColliderShape shape() const override;

 private:
  Vector3 center_{0.f};
  Vector3 size_{1.f};
};

}  // namespace engine
