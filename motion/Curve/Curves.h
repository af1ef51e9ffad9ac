/*
 * Shared settings of the curve components, and helpers that flatten 3D points to 2D.
 */
#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace Curve {

class Curves {
 public:
  // When a curve component redraws itself.
  enum class ERefreshMode : int { Never = 0, PhysicsStep = 1, EveryFrame = 2, Delay = 3, OnAsk = 4 };

  // Drops z without any projection: (1, 2, 3) becomes (1, 2). The list version keeps order and
  // count.
  static engine::Vector2 GetVector2(engine::Vector3 v) { return {v.x, v.y}; }
  static std::vector<engine::Vector2> GetVector2List(const std::vector<engine::Vector3>& points) {
    std::vector<engine::Vector2> out;
    out.reserve(points.size());
    for (auto& p : points) out.push_back(GetVector2(p));
    return out;
  }
};

enum class CurvePointType : int { Free = 0, Auto = 1 };
enum class GizmoShape : int { None = 0, Sphere = 1, Cube = 2 };

}  // namespace Curve
