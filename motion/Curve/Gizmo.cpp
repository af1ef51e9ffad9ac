/*
 * Draws a shape at this object's position, or a line from it, in the colour picked by the class's
 * inline wrappers.
 */
#include "motion/Curve/Gizmo.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Gizmos.h"

namespace Curve {

GM_REGISTER(Gizmo, "Curve.Gizmo") {
  t.Field("_gizmoShape", &Gizmo::_gizmoShape);
  t.Field("_gizmoSize", &Gizmo::_gizmoSize);
  t.Field("_gizmoRadius", &Gizmo::_gizmoRadius);
  t.Field("_normalColor", &Gizmo::_normalColor);
  t.Field("_selectionColor", &Gizmo::_selectionColor);
}

void Gizmo::DrawShape(engine::Color color) const {
  // An alpha of exactly 0 switches drawing off, and leaving before SetColor keeps the current
  // gizmo colour. The cube uses only the size, the sphere only the radius.
  if (_gizmoShape == GizmoShape::None || color.a == 0.f) return;
  engine::Gizmos::SetColor(color);
  if (_gizmoShape == GizmoShape::Cube) engine::Gizmos::DrawCube(transform()->position(), _gizmoSize);
  else if (_gizmoShape == GizmoShape::Sphere) engine::Gizmos::DrawWireSphere(transform()->position(), _gizmoRadius);
}

void Gizmo::DrawLineTo(engine::Vector3 to, engine::Color color) const {
  if (color.a == 0.f) return;
  engine::Gizmos::SetColor(color);
  engine::Gizmos::DrawLine(transform()->position(), to);
}

}  // namespace Curve
