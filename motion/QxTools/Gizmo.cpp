/*
 * Draws a circle as straight lines between points made by rotating a forward radius about the up
 * axis.
 */
#include "motion/QxTools/Gizmo.h"

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/Gizmos.h"

namespace QxTools {

void Gizmo::DrawCircle(engine::Vector3 position, float radius, engine::Color color, int circlePrecision) {
  // Also keeps the step below from dividing by zero.
  if (circlePrecision <= 0) return;
  engine::Gizmos::SetColor(color);
  const float step = 360.f / static_cast<float>(circlePrecision);
  const engine::Vector3 radiusVector = engine::Vec::Forward() * radius;
  const engine::Vector3 centre = position + engine::Vec::Up() * 0.01f;
  auto at = [&](int i) {
    return centre + engine::Quat::Rotate(engine::Quat::AngleAxis(step * static_cast<float>(i), engine::Vec::Up()),
                                         radiusVector);
  };
  for (int i = 1; i < circlePrecision; ++i) engine::Gizmos::DrawLine(at(i - 1), at(i));
  // Closes the ring: with a precision of 4 the loop draws 0 to 90, 90 to 180 and 180 to 270
  // degrees, and this joins 270 to the start.
  engine::Gizmos::DrawLine(centre + radiusVector, at(circlePrecision - 1));
}

}  // namespace QxTools
