/*
 * Owns the mesh arrays, registers them as fields and lends them to the physics world through
 * shape().
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

GM_REGISTER(MeshCollider, "MeshCollider") {
  t.Field("vertices", &MeshCollider::vertices_);
  t.Field("triangles", &MeshCollider::triangles_);
  t.Field("convex", &MeshCollider::convex_);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // Called once, after both arrays are in place, so new vertices are never announced with old
  // indices.
  ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.convex = convex_;
  // These point at the collider's own vectors, so the returned shape must not outlive it.
  s.vertices = &vertices_;
  s.triangles = &triangles_;
  return s;
}

}  // namespace engine
