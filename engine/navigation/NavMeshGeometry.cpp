/*
 * Collects triangles and boxes as a flat, indexed list with one walkable flag per triangle.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include "engine/math/Matrix.h"

namespace engine {

// Vertices are not shared, so the three new indices simply follow the current count.
void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, bool isWalkable) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c});
  triangles.insert(triangles.end(), {base, base + 1, base + 2});
  walkable.push_back(isWalkable);
}

void NavMeshGeometry::AddBox(const Matrix4x4& m, bool isWalkable) {
  Vector3 p[8];
  // The bits of i choose the signs: 5 is 1 + 4, giving (0.5, -0.5, 0.5).
  for (int i = 0; i < 8; ++i)
    p[i] = Matrix::MultiplyPoint3x4(m, Vector3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
  // Corner index bits: 1 = +x, 2 = +y, 4 = +z.
  static constexpr int kFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 4, 6, 2}, {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    // Splits each face along its first-to-third corner diagonal.
    AddTriangle(p[f[0]], p[f[1]], p[f[2]], isWalkable);
    AddTriangle(p[f[0]], p[f[2]], p[f[3]], isWalkable);
  }
}

}  // namespace engine
