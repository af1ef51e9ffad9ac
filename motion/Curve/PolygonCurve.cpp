/*
 * Turns a ring of control points into the outline of a filled polygon. The point list is the
 * source: BuildGroups derives one Bezier group per neighbouring pair, and Draw samples those
 * groups into 2D points. Each refresh ends by saving the groups' positions, which the next change
 * check compares against. The refresh mode decides whether a frame hook or the delay routine makes
 * that check.
 */
#include "motion/Curve/PolygonCurve.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Instantiate.h"
#include "motion/Curve/CurveRefresh.h"

namespace Curve {

GM_REGISTER(PolygonCurve, "Curve.PolygonCurve") {
  t.Field("_startPoint", &PolygonCurve::_startPoint);
  t.Field("_endPoint", &PolygonCurve::_endPoint);
  t.Field("_curvePoints", &PolygonCurve::_curvePoints);
  t.Field("_pointTemplate", &PolygonCurve::_pointTemplate);
  t.Field("_smoothness", &PolygonCurve::_smoothness);
  t.Field("_refreshMode", &PolygonCurve::_refreshMode);
  t.Field("_customRefreshDelay", &PolygonCurve::_customRefreshDelay);
}

engine::Polygon* PolygonCurve::Polygon() {
  if (!polygon_) polygon_ = GetComponent<engine::Polygon>();
  return polygon_.get();
}

void PolygonCurve::BuildGroups() {
  _groups.clear();
  const std::size_t n = _curvePoints.size();
  auto handle = [](const engine::Ref<CurveHandle>& h) { return h ? h->transform() : nullptr; };
  // The modulo joins the last point back to the first: three points give the pairs 0-1, 1-2 and
  // 2-0. A pair with a missing point is skipped.
  for (std::size_t i = 0; i < n; ++i) {
    CurvePoint* a = _curvePoints[i].get();
    CurvePoint* b = _curvePoints[(i + 1) % n].get();
    if (!a || !b) continue;
    _groups.emplace_back(transform(), a->transform(), handle(a->HandleB), b->transform(), handle(b->HandleA));
  }
}

void PolygonCurve::Initialize(bool refresh) {
  // Children are searched only when no points were assigned, and a point on this very object is
  // left out.
  if (_curvePoints.empty())
    for (CurvePoint* p : GetComponentsInChildren<CurvePoint>(false))
      if (p->gameObject() != gameObject()) _curvePoints.emplace_back(p);
  for (auto& p : _curvePoints)
    if (p) p->Init();
  BuildGroups();
  isInitialized_ = true;
  if (refresh) RefreshCurve(true);
}

// Restores the order start, inner points, end after something was destroyed. The ends are filtered
// out of the middle so they are not listed twice: P1, S, P2, E becomes S, P1, P2, E.
void PolygonCurve::Rebuild() {
  CurvePoint* start = _startPoint.get();
  CurvePoint* end = _endPoint.get();
  if (!start || !end) {
    // Without both ends there is no loop: nothing is drawn from now on.
    _curvePoints.clear();
    _groups.clear();
    // Keeps RefreshCurve from calling Initialize, which would fill the emptied list from the
    // children again.
    isInitialized_ = true;
    RefreshCurve(false);
    return;
  }
  std::vector<engine::Ref<CurvePoint>> points{start};
  for (auto& p : _curvePoints)
    if (p && p.get() != start && p.get() != end) points.push_back(p);
  points.emplace_back(end);
  _curvePoints = std::move(points);
  BuildGroups();
  isInitialized_ = true;
  RefreshCurve(false);
}

void PolygonCurve::RefreshCurve(bool check) {
  if (check) {
    const std::size_t before = _curvePoints.size();
    std::erase_if(_curvePoints, [](const engine::Ref<CurvePoint>& p) { return !p; });
    bool rebuild = _curvePoints.size() != before;
    for (auto& g : _groups) rebuild = rebuild || g.HasMissing();
    if (rebuild) {
      Rebuild();
      // Rebuild has already called back with check off, which drew the loop and saved the
      // positions.
      return;
    }
  }
  if (!isInitialized_) Initialize();
  if (engine::Polygon* polygon = Polygon(); polygon && polygon->enabled()) Draw();
  // Saved even when the polygon is disabled, so the same movement is not reported again.
  for (auto& g : _groups) g.SavePositions();
}

void PolygonCurve::Draw() {
  _bezierPoints.clear();
  for (auto& g : _groups) _bezierPoints.push_back(g.GetPoint().value_or(Bezier::Points{}));
  std::vector<engine::Vector2> pts;
  const int segments = static_cast<int>(_bezierPoints.size());
  // No segments means no points (never a division by zero).
  if (segments > 0) {
    const float budget = engine::Mathf::Lerp(static_cast<float>(MIN_POINTS_COUNT), static_cast<float>(MAX_POINTS_COUNT),
                                             _smoothness);
    // The budget is for the whole loop and is split between segments. Smoothness 0.5 gives 51.5;
    // over 4 segments that is 12.875, rounded to 13 each, 52 points in all.
    const int n = static_cast<int>(engine::Mathf::RoundHalfEven(budget / static_cast<float>(segments)));
    pts.reserve(static_cast<std::size_t>(std::max(0, n * segments)));
    for (auto& seg : _bezierPoints)
      for (int j = 0; j < n; ++j) {
        // j / n stops short of 1 because that position is the first sample of the next segment.
        const engine::Vector3 p = Bezier::Position(seg, static_cast<float>(j) / static_cast<float>(n));
        pts.push_back({p.x, p.y});
      }
  }
  Polygon()->SetPoints(std::move(pts));
}

bool PolygonCurve::Moved() const {
  for (const engine::Ref<CurvePoint>& p : _curvePoints)
    if (p.IsSet() && !p) return true;
  return Bezier::AnyChangedOrLost(_groups);
}

void PolygonCurve::Awake() {
  Initialize();
  if (engine::Polygon* polygon = Polygon(); polygon && polygon->enabled()) Draw();
  for (auto& g : _groups) g.SavePositions();
}

void PolygonCurve::OnEnable() {
  CurveRefresh::Restart(*this, _refreshMode, _customRefreshDelay, _refresher, [this] {
    if (Moved()) RefreshCurve(true);
  });
}

void PolygonCurve::Check() {
  hasChanged_ = Moved();
  if (hasChanged_) RefreshCurve(true);
}

void PolygonCurve::FixedUpdate() {
  if (CurveRefresh::ChecksNow(_refreshMode, true)) Check();
}

void PolygonCurve::Update() {
  if (CurveRefresh::ChecksNow(_refreshMode, false)) Check();
}

void PolygonCurve::AddPoint() {
  engine::GameObject* templ = _pointTemplate.get();
  if (!templ) return;
  if (_curvePoints.empty()) {
    // Both ends must be listed first, since the new point goes in at index 1 and its name is the
    // count less two.
    _curvePoints = {_startPoint, _endPoint};
    BuildGroups();
  }
  engine::Vector3 midpoint(0.f);
  if (!_groups.empty())
    if (auto pts = _groups.front().GetPoint()) midpoint = Bezier::Position(*pts, 0.5f);
  engine::GameObject* copy = engine::Instantiate(*templ, transform());
  copy->SetName(engine::Format("Point {0}", static_cast<int>(_curvePoints.size()) - 2));
  copy->transform()->SetLocalPosition(midpoint);
  CurvePoint* point = copy->GetComponent<CurvePoint>();
  if (!point) return;
  // The handles have to be collected before they can be tested and linked below.
  point->EnsureInitialized();
  if (point->Point == CurvePointType::Auto && point->HandleA && point->HandleB) point->HandleA->LinkTo(point->HandleB.get());
  _curvePoints.insert(_curvePoints.begin() + 1, point);
  BuildGroups();
  RefreshCurve(true);
}

}  // namespace Curve
