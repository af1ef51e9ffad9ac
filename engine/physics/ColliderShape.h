#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace engine {

// The geometry a collider asks the physics world for, in the collider's local space.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 center{0.f};
  Vector3 size{1.f};
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;  // capsule axis: 0 X, 1 Y, 2 Z
  bool convex = false;
  const std::vector<Vector3>* vertices = nullptr;
  const std::vector<int>* triangles = nullptr;
};

}  // namespace engine
