#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

enum class PrimitiveType : std::uint8_t { None = 0, Cube, Sphere, Capsule, Cylinder, Plane, Quad };

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

// Indexed triangles in object space.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The built-in meshes, made once and shared by every renderer that names them. Sizes are
// one unit: a cube of side 1, sphere of diameter 1, capsule and cylinder 2 high and 1 wide,
// a 10 x 10 plane facing +Y, a 1 x 1 quad facing -Z.
class PrimitiveMesh {
 public:
  // "Cube", "Sphere", ... (a leading folder such as "Primitives/" is ignored); None otherwise.
  static PrimitiveType FromName(std::string_view name);
  static const MeshData& Get(PrimitiveType type);
};

}  // namespace engine
