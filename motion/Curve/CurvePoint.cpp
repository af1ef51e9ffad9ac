/*
 * Gathers the handles below a control point, assigns the first two as HandleA and HandleB, and
 * links them when the point is Auto. With AutoInit the edge state follows from the number of
 * handles found; otherwise the assigned handles are used as they are.
 */
#include "motion/Curve/CurvePoint.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Curve {

GM_REGISTER(CurvePoint, "Curve.CurvePoint") {
  t.Field("Point", &CurvePoint::Point);
  t.Field("IsEdge", &CurvePoint::IsEdge);
  t.Field("_curveHandles", &CurvePoint::_curveHandles);
  t.Field("AutoInit", &CurvePoint::AutoInit);
  t.Field("HandleA", &CurvePoint::HandleA);
  t.Field("HandleB", &CurvePoint::HandleB);
}

// Returns the first live handle other than the given one, or null when there is none.
CurveHandle* CurvePoint::GetLink(const CurveHandle* handle) const {
  for (auto& h : _curveHandles)
    if (CurveHandle* c = h.get(); c && c != handle) return c;
  return nullptr;
}

void CurvePoint::CollectHandles(bool link) {
  for (CurveHandle* h : GetComponentsInChildren<CurveHandle>(true)) {
    // The search can return this point itself, which must not become its own handle.
    if (h == this) continue;
    // Handles already in the list are not added twice when collecting runs again.
    const bool known = std::any_of(_curveHandles.begin(), _curveHandles.end(),
                                   [h](const engine::Ref<CurveHandle>& r) { return r.get() == h; });
    if (!known) _curveHandles.emplace_back(h);
    if (!HandleA) {
      HandleA = h;
    } else if (!HandleB && HandleA.get() != h) {
      HandleB = h;
      if (link && Point == CurvePointType::Auto) HandleB->LinkTo(HandleA.get());
    }
  }
}

void CurvePoint::Init() {
  initialized_ = true;
  if (AutoInit) {
    CollectHandles(true);
    // One handle makes an edge, two do not.
    IsEdge = _curveHandles.size() < 2;
    return;
  }
  if (HandleA && HandleB) {
    if (Point == CurvePointType::Auto) HandleB->LinkTo(HandleA.get());
    else HandleA->Unlink();
  }
  IsEdge = false;
}

void CurvePoint::DuplicateHandle() {
  CurveHandle* a = HandleA.get();
  if (!a) return;
  // The type becomes Auto so that the linked copy mirrors the original.
  Point = CurvePointType::Auto;
  engine::GameObject* copy = engine::Instantiate(*a->gameObject(), transform());
  CurveHandle* b = copy->GetComponent<CurveHandle>();
  HandleB = b;
  if (b) b->LinkTo(a);
  copy->SetName("HandleB");
  IsEdge = false;
}

void CurvePoint::SetEdge() {
  // Emptying the list and both slots first makes collecting start afresh; passing false leaves
  // existing links alone.
  _curveHandles.clear();
  HandleA = nullptr;
  HandleB = nullptr;
  CollectHandles(false);
  IsEdge = true;
}

void CurvePoint::SetNotEdge() {
  _curveHandles.clear();
  HandleA = nullptr;
  HandleB = nullptr;
  CollectHandles(false);
  IsEdge = false;
}

}  // namespace Curve
