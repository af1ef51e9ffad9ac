#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace QxTools {

class Gizmo {
 public:
  // A horizontal circle of `circlePrecision` segments, 0.01 above `position`, as scene-view lines.
  static void DrawCircle(engine::Vector3 position, float radius, engine::Color color, int circlePrecision = 24);
};

}  // namespace QxTools
