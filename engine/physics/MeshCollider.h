#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangle geometry, for static level pieces. Convex meshes use their hull and may move.
class MeshCollider : public Collider {
  GM_OBJECT(MeshCollider, Collider)
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  // Three vertex indices per triangle.
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  bool convex() const { return convex_; }
  void SetConvex(bool c) { convex_ = c; ShapeChanged(); }
  ColliderShape shape() const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  bool convex_ = false;
};

}  // namespace engine
