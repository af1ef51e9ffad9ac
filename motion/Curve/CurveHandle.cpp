/*
 * Keeps pairs of tangent handles opposite each other across their control point. Init finds the
 * curve, point and partner; Update and the selection gizmo then call Mirror, which moves the
 * partner and refreshes the curve.
 */
#include "motion/Curve/CurveHandle.h"

#include "engine/object/GameObject.h"
#include "motion/Curve/CurvePoint.h"
#include "motion/Curve/SimpleCurve.h"

namespace Curve {

GM_REGISTER(CurveHandle, "Curve.CurveHandle") {
  t.Field("_curve", &CurveHandle::_curve);
  t.Field("_link", &CurveHandle::_link);
  t.Field("_point", &CurveHandle::_point);
}

void CurveHandle::LinkTo(CurveHandle* other) {
  _link = other;
  if (other) other->_link = this;
}

// The partner is cleared first, while _link still leads to it.
void CurveHandle::Unlink() {
  if (CurveHandle* other = _link.get()) other->_link = nullptr;
  _link = nullptr;
}

void CurveHandle::Init() {
  // Only empty references are looked up, so those already assigned stay.
  if (!_curve) _curve = GetComponentInParent<SimpleCurve>(true);
  if (!_point) {
    if (engine::Transform* parent = transform()->parent()) _point = parent->gameObject()->GetComponent<CurvePoint>();
  }
  if (CurvePoint* p = _point.get(); p && !_link) _link = p->GetLink(this);
}

void CurveHandle::Update() {
  CurvePoint* p = _point.get();
  if (!p || p->Point != CurvePointType::Auto || !_link || !transform()->hasChanged()) return;
  Mirror();
}

void CurveHandle::Mirror() {
  CurvePoint* p = _point.get();
  CurveHandle* other = _link.get();
  if (!p || !other) return;
  const engine::Vector3 pivot = p->transform()->position();
  // With the point at 5 and this handle at 3, the partner lands at 7.
  other->transform()->SetPosition(pivot + (pivot - transform()->position()));
  // Both flags are cleared, or the partner's Update would see its own move and mirror back.
  transform()->SetHasChanged(false);
  other->transform()->SetHasChanged(false);
  if (SimpleCurve* curve = _curve.get()) curve->RefreshCurve();
}

void CurveHandle::OnDrawGizmosSelected() {
  DrawSelectedGizmo();
  CurvePoint* p = _point.get();
  if (!p) return;
  if (p->Point == CurvePointType::Auto && _link) {
    Mirror();
    DrawSelectedLine(_link->transform()->position());
  } else {
    DrawSelectedLine(p->transform()->position());
  }
}

}  // namespace Curve
