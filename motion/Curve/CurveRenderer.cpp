/*
 * Keeps a row of curve parts joined end to start, where the end point of one part also serves as
 * the start of the next. AddCurve extends the row, and each Refresh first drops destroyed parts
 * and joins their neighbours, then redraws. Both work by index into the part list, which also keys
 * the handles that were moved out of their part and onto the joint before it.
 */
#include "motion/Curve/CurveRenderer.h"

#include "engine/core/Format.h"
#include "engine/scene/Instantiate.h"
#include "motion/Curve/CurvePoint.h"

namespace Curve {

GM_REGISTER(CurveRenderer, "Curve.CurveRenderer") {
  t.Field("_rootCurve", &CurveRenderer::_rootCurve);
  t.Field("_simpleCurveTemplate", &CurveRenderer::_simpleCurveTemplate);
  t.Field("_handleTemplate", &CurveRenderer::_handleTemplate);
  t.Field("_defaultPointType", &CurveRenderer::_defaultPointType);
}

void CurveRenderer::Awake() {
  if (_rootCurve) _simpleCurves.push_back(_rootCurve);
}

void CurveRenderer::Refresh() {
  const bool removed = CheckForDestroyedParts();
  // A lone part has no joint to keep in step, so it is not refreshed from here.
  if (_simpleCurves.size() < 2) return;
  bool changed = removed;
  for (std::size_t i = 0; !changed && i < _simpleCurves.size(); ++i)
    changed = _simpleCurves[i] && _simpleCurves[i]->HasChanged();
  if (!changed) return;
  // Neighbours share a joint, so one changed part redraws the whole row.
  for (auto& part : _simpleCurves)
    if (part) part->RefreshCurve();
}

bool CurveRenderer::CheckForDestroyedParts() {
  bool removed = false;
  int k = 0;
  while (k < static_cast<int>(_simpleCurves.size())) {
    if (!_simpleCurves[static_cast<std::size_t>(k)]) {
      _simpleCurves.erase(_simpleCurves.begin() + k);
      removed = true;
      // AddCurve and Reconnect put this handle under the previous part's end, so it does not go
      // away with its own part and has to be destroyed here.
      if (auto it = _movedHandles.find(k); it != _movedHandles.end()) {
        if (engine::GameObject* moved = it->second.get()) engine::Object::DestroyImmediate(moved);
        _movedHandles.erase(it);
      }
      if (_simpleCurves.size() > 1) {
        _movedHandles.erase(k + 1);
        // The first part has nothing before it to hang on: it simply becomes the first.
        if (k > 0 && k < static_cast<int>(_simpleCurves.size())) Reconnect(k);
      }
      // The next part has slid into slot k, so k stays put and that part is tested in turn. Two
      // destroyed neighbours are therefore both removed before k moves on.
      continue;
    }
    // Indices after a gap have shifted: when part 1 of 0, 1, 2 is destroyed, the old part 2 is
    // renamed "Curve Part (1)".
    if (removed) _simpleCurves[static_cast<std::size_t>(k)]->gameObject()->SetName(engine::Format(NEW_CURVE_NAME, k));
    ++k;
  }
  if (removed && _simpleCurves.size() == 1)
    if (engine::Transform* end = _simpleCurves[0]->End()) end->gameObject()->SetName(END_NAME);
  return removed;
}

// Hangs part k on the end of part k - 1 and gives it a fresh first handle from the template,
// placed under that joint. Needs k of at least 1; it changes nothing when a part, the template or
// the joint is missing.
void CurveRenderer::Reconnect(int k) {
  SimpleCurve* part = _simpleCurves[static_cast<std::size_t>(k)].get();
  SimpleCurve* previous = _simpleCurves[static_cast<std::size_t>(k - 1)].get();
  engine::GameObject* templ = _handleTemplate.get();
  if (!part || !previous || !templ) return;
  engine::Transform* joint = previous->End();
  if (!joint) return;
  part->transform()->SetPosition(joint->position());
  part->SetStart(joint);
  engine::GameObject* handle = engine::Instantiate(*templ, joint);
  handle->SetName(engine::Format(NEW_HANDLEA_NAME, k));
  part->SetHandleA(handle->transform());
  CurvePoint* point = joint->gameObject()->GetComponent<CurvePoint>();
  if (point) point->SetEdge();
  CurveHandle* newHandle = handle->GetComponent<CurveHandle>();
  if (newHandle) {
    if (engine::Transform* b = previous->HandleB())
      if (CurveHandle* other = b->gameObject()->GetComponent<CurveHandle>()) newHandle->LinkTo(other);
    newHandle->SetPoint(point);
  }
  _movedHandles[k] = handle;
}

void CurveRenderer::AddCurve() {
  engine::GameObject* templ = _simpleCurveTemplate.get();
  if (!templ || _simpleCurves.empty()) return;
  SimpleCurve* last = _simpleCurves.back().get();
  if (!last || !last->End()) return;
  // The new part's index. Growing from one part gives n = 1: "Curve Part (1)" and "HandleA (1)",
  // with the old end renamed "Point (0)".
  const int n = static_cast<int>(_simpleCurves.size());
  engine::Transform* joint = last->End();
  engine::GameObject* copy = engine::Instantiate(*templ, joint->position(), engine::Quaternion(1.f, 0.f, 0.f, 0.f), transform());
  copy->SetName(engine::Format(NEW_CURVE_NAME, n));
  SimpleCurve* part = copy->GetComponent<SimpleCurve>();
  if (!part) return;
  part->SetStart(joint);
  CurveHandle* newHandle = nullptr;
  if (engine::Transform* a = part->HandleA()) {
    a->SetParent(joint, true);
    a->gameObject()->SetName(engine::Format(NEW_HANDLEA_NAME, n));
    // Recorded so that CheckForDestroyedParts can find the handle once its part is gone.
    _movedHandles[n] = a->gameObject();
    newHandle = a->gameObject()->GetComponent<CurveHandle>();
  }
  joint->gameObject()->SetName(engine::Format(NEW_POINT_NAME, n - 1));
  CurvePoint* point = joint->gameObject()->GetComponent<CurvePoint>();
  if (point) {
    point->Point = _defaultPointType;
    point->SetNotEdge();
  }
  if (newHandle) {
    if (engine::Transform* b = last->HandleB())
      if (CurveHandle* other = b->gameObject()->GetComponent<CurveHandle>()) newHandle->LinkTo(other);
    newHandle->SetPoint(point);
  }
  _simpleCurves.emplace_back(part);
}

}  // namespace Curve
