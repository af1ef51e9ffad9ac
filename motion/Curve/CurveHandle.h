#pragma once
#include "engine/object/Ref.h"
#include "motion/Curve/Gizmo.h"

namespace Curve {

class CurvePoint;
class SimpleCurve;

// A tangent handle of a control point. On an Auto point, moving one handle mirrors the
// other through the point.
class CurveHandle : public Gizmo {
  GM_OBJECT(CurveHandle, Gizmo)
 public:
  engine::Ref<SimpleCurve> _curve;
  engine::Ref<CurveHandle> _link;
  engine::Ref<CurvePoint> _point;

  void LinkTo(CurveHandle* other);
  void Unlink();
  void SetPoint(CurvePoint* point) { _point = point; }
  CurveHandle* link() const { return _link.get(); }
  CurvePoint* point() const { return _point.get(); }

  virtual void Init();
  void Awake() override { Init(); }
  void Update() override;
  void OnDrawGizmosSelected() override;

 protected:
  // Places the linked handle at the mirror image of this one through the point.
  void Mirror();
};

}  // namespace Curve
