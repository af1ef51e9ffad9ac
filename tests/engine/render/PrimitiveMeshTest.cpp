/*
 * Checks the geometry of the built-in meshes, the lookup of their types by name, and the
 * triangulation of flat polygons. Mesh checks work on the shared data that PrimitiveMesh::Get
 * returns by reference. Polygon checks add up the area of the emitted triangles, so they do not
 * depend on which diagonals the mesher picks.
 */
#include <gtest/gtest.h>

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ShapeMesher.h"

using namespace engine;

namespace {

struct Bounds {
  PrimitiveType type;
  // Largest absolute coordinate on each axis; 0 marks the axis along which a flat mesh has no
  // thickness.
  Vector3 half;
};

TEST(PrimitiveMeshTest, EachMeshHasItsSizeUnitNormalsAndValidIndices) {
  const Bounds cases[] = {{PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
                          {PrimitiveType::Capsule, {0.5f, 1.f, 0.5f}},   {PrimitiveType::Cylinder, {0.5f, 1.f, 0.5f}},
                          {PrimitiveType::Plane, {5.f, 0.f, 5.f}},       {PrimitiveType::Quad, {0.5f, 0.5f, 0.f}}};
  for (const auto& c : cases) {
    const MeshData& m = PrimitiveMesh::Get(c.type);
    ASSERT_FALSE(m.indices.empty());
    EXPECT_EQ(m.indices.size() % 3, 0u);
    Vector3 hi(0.f);
    for (const auto& v : m.vertices) {
      hi = glm::max(hi, glm::abs(v.position));
      EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
    }
    for (auto i : m.indices) EXPECT_LT(i, m.vertices.size());
    EXPECT_NEAR(hi.x, c.half.x, 1e-4f);
    EXPECT_NEAR(hi.y, c.half.y, 1e-4f);
    EXPECT_NEAR(hi.z, c.half.z, 1e-4f);
  }
  EXPECT_EQ(&PrimitiveMesh::Get(PrimitiveType::Cube), &PrimitiveMesh::Get(PrimitiveType::Cube));  // shared
}

TEST(PrimitiveMeshTest, NamesWithOrWithoutAFolder) {
  EXPECT_EQ(PrimitiveMesh::FromName("Capsule"), PrimitiveType::Capsule);
  EXPECT_EQ(PrimitiveMesh::FromName("Primitives/Cylinder"), PrimitiveType::Cylinder);
  EXPECT_EQ(PrimitiveMesh::FromName("cube"), PrimitiveType::None);
  EXPECT_EQ(PrimitiveMesh::FromName(""), PrimitiveType::None);
}

// Reads the vertices three by three as separate triangles. Each area is taken without sign, so
// winding does not matter, but overlapping triangles count twice and push the sum too high.
float Area(const std::vector<DrawVertex>& v) {
  float a = 0.f;
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vector3 e = glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
    a += 0.5f * glm::length(e);
  }
  return a;
}

TEST(PrimitiveMeshTest, PolygonsOfEitherWindingFillTheirArea) {
  // An L shape of area 3, concave at (1, 1).
  std::vector<Vector2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  for (bool reversed : {false, true}) {
    auto pts = l;
    if (reversed) std::reverse(pts.begin(), pts.end());
    std::vector<DrawVertex> out;
    ShapeMesher::Polygon(out, pts, Color::green(), Matrix4x4(1.f));
    // Six corners give 6 - 2 = 4 triangles. A plain fan from the first point would also give four,
    // but in the reversed order, starting at (0, 2), their areas would add up to 0.5 + 0.5 + 1 + 2
    // = 4 instead of 3.
    EXPECT_EQ(out.size(), 4u * 3u);
    EXPECT_NEAR(Area(out), 3.f, 1e-4f);
  }
  std::vector<DrawVertex> none;
  ShapeMesher::Polygon(none, std::vector<Vector2>{{0, 0}, {1, 1}}, Color::green(), Matrix4x4(1.f));
  EXPECT_TRUE(none.empty());
}

}  // namespace
