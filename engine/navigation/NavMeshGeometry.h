#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace engine {

// Triangles handed to the mesh build, in world space. Walkable triangles give floor
// where their slope allows; the others only block.
struct NavMeshGeometry {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three vertex indices each
  std::vector<bool> walkable;  // one per triangle

  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool isWalkable);
  // An oriented box: `m` maps the unit cube [-0.5, 0.5]^3 to the world.
  void AddBox(const Matrix4x4& m, bool isWalkable);
  std::size_t triangleCount() const { return walkable.size(); }
};

}  // namespace engine
