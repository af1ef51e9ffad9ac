#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` is the full length including both caps.
class CapsuleCollider : public Collider {
  GM_OBJECT(CapsuleCollider, Collider)
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; ShapeChanged(); }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; ShapeChanged(); }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; ShapeChanged(); }
  // 0 X, 1 Y, 2 Z
  int direction() const { return direction_; }
  void SetDirection(int axis) { direction_ = axis; ShapeChanged(); }
  ColliderShape shape() const override;

 private:
  Vector3 center_{0.f};
  float radius_ = 0.5f;
  float height_ = 2.f;
  int direction_ = 1;
};

}  // namespace engine
