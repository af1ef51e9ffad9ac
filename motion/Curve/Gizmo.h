#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "motion/Curve/Curves.h"

namespace Curve {

// Scene-view drawing of a curve part: a shape in the normal or the selection colour.
class Gizmo : public engine::Behaviour {
  GM_OBJECT(Gizmo, engine::Behaviour)
 public:
  GizmoShape _gizmoShape = GizmoShape::None;
  engine::Vector3 _gizmoSize{1.f, 1.f, 1.f};
  float _gizmoRadius = 1.f;
  engine::Color _normalColor = engine::Color::white();
  engine::Color _selectionColor = engine::Color::green();

  void DrawNormalGizmo() const { DrawShape(_normalColor); }
  void DrawSelectedGizmo() const { DrawShape(_selectionColor); }
  void DrawNormalLine(engine::Vector3 to) const { DrawLineTo(to, _normalColor); }
  void DrawSelectedLine(engine::Vector3 to) const { DrawLineTo(to, _selectionColor); }

  // Scene-view hooks, called by tools.
  virtual void OnDrawGizmos() { DrawNormalGizmo(); }
  virtual void OnDrawGizmosSelected() { DrawSelectedGizmo(); }

 private:
  void DrawShape(engine::Color color) const;
  void DrawLineTo(engine::Vector3 to, engine::Color color) const;
};

}  // namespace Curve
