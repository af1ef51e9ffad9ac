/*
 * Draws an open or looped path through control points as a polyline, with colour and thickness
 * running along it. Points become groups, one per consecutive pair; Sample turns the groups into
 * positions and styles for the full path, and Draw sends the chosen window of them to the line.
 * RefreshCurve runs these steps in order and then stores the positions and settings that later
 * checks compare with. A loop is simply the start point listed a second time at the end.
 */
#include "motion/Curve/PolylineCurve.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "motion/Curve/CurveRefresh.h"

namespace Curve {

using engine::Vector3;

GM_REGISTER(PolylineCurve, "Curve.PolylineCurve") {
  t.Field("_start", &PolylineCurve::_start);
  t.Field("_end", &PolylineCurve::_end);
  t.Field("_points", &PolylineCurve::_points);
  t.Field("_loop", &PolylineCurve::_loop);
  t.Field("DrawAmount", &PolylineCurve::DrawAmount);
  t.Field("StartDraw", &PolylineCurve::StartDraw);
  t.Field("_thicknessCurve", &PolylineCurve::_thicknessCurve);
  t.Field("_gradient", &PolylineCurve::_gradient);
  t.Field("_smoothness", &PolylineCurve::_smoothness);
  t.Field("_refreshMode", &PolylineCurve::_refreshMode);
  t.Field("_customRefreshDelay", &PolylineCurve::_customRefreshDelay);
  t.Method("RefreshCurve", &PolylineCurve::RefreshCurve);
}

engine::Polyline* PolylineCurve::Polyline() {
  if (!polyline_) polyline_ = GetComponent<engine::Polyline>();
  return polyline_.get();
}

void PolylineCurve::Initialize() {
  // The points may not have run their own creation step yet.
  for (auto* p : {_start.get(), _end.get()})
    if (p) p->EnsureInitialized();
  // Comes after EnsureInitialized, which collects the handles being counted. A segment leaves by
  // HandleA and arrives by HandleB, so an end with one handle gets its mirror.
  if (CurvePoint* s = _start.get(); s && s->HasSingleHandle()) s->DuplicateHandle();
  if (CurvePoint* e = _end.get(); e && e->HasSingleHandle()) e->DuplicateHandle();
  if (_points.empty()) {
    _points = {_start, _end};
    // Closes the path by repeating the start: S, E, S makes two segments, out and back.
    if (_loop) _points.push_back(_start);
  }
  for (auto& p : _points)
    if (p) p->EnsureInitialized();
  isInitialized_ = true;
  RebuildGroups();
}

void PolylineCurve::RebuildGroups() {
  _groups.clear();
  // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping the unsigned size
  // around.
  for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
    CurvePoint* a = _points[i].get();
    CurvePoint* b = _points[i + 1].get();
    if (!a || !b) continue;
    auto handle = [](const engine::Ref<CurveHandle>& h) { return h ? h->transform() : nullptr; };
    _groups.emplace_back(transform(), a->transform(), handle(a->HandleA), b->transform(), handle(b->HandleB));
  }
}

void PolylineCurve::CheckForDestroyedParts() {
  const std::size_t before = _points.size();
  std::erase_if(_points, [](const engine::Ref<CurvePoint>& p) { return !p; });
  bool rebuild = _points.size() != before;
  for (auto& g : _groups) rebuild = rebuild || g.HasMissing();
  if (rebuild) RebuildGroups();
}

void PolylineCurve::RefreshCurve(bool check) {
  if (!isInitialized_) {
    Initialize();
    // The first refresh checks for destroyed parts even if the caller asked to skip it.
    check = true;
  }
  if (check) CheckForDestroyedParts();
  if (CanDraw()) {
    int begin = 0, end = 0;
    const bool drawn = Sample(begin, end);
    Draw(!drawn, begin, end);
  }
  // Stored even when nothing could be drawn, so a hidden line does not report the same change at
  // each check.
  for (auto& g : _groups) g.SavePositions();
  _previousDrawAmount = DrawAmount;
  _previousStartDraw = StartDraw;
  _wasLooped = _loop;
}

bool PolylineCurve::CanDraw() {
  engine::Polyline* line = Polyline();
  return line && line->enabled();
}

// Samples every segment in full and returns the window as indices, so moving the window does not
// shift the samples. Returns false when the window is empty, that is when DrawAmount is 0 or less
// or does not exceed StartDraw.
bool PolylineCurve::Sample(int& begin, int& end) {
  _bezierPoints.clear();
  for (auto& g : _groups) _bezierPoints.push_back(g.GetPoint().value_or(Bezier::Points{}));
  if (DrawAmount <= 0.f || DrawAmount <= StartDraw) return false;
  const float span = engine::Mathf::Clamp01(DrawAmount - StartDraw);
  // Samples per segment, not for the whole path. Smoothness 0.5 gives 51.5, which rounds half to
  // even to 52, so 2 segments hold 104 samples. The lower bound of 3 also keeps the a - 1 divisor
  // below from reaching 0.
  const int a = std::max(MIN_POINTS_COUNT,
                         static_cast<int>(engine::Mathf::RoundHalfEven(engine::Mathf::Lerp(
                             static_cast<float>(MIN_POINTS_COUNT), static_cast<float>(MAX_POINTS_COUNT), _smoothness))));
  const int segments = static_cast<int>(_bezierPoints.size());
  const int n = a * segments;
  _pointsCount = n;
  samples_.positions.resize(static_cast<std::size_t>(n));
  samples_.colors.resize(static_cast<std::size_t>(n));
  samples_.thickness.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < segments; ++i) {
    // Only the last segment reaches t = 1. With a = 52 the others end at 51/52, because 52/52
    // would repeat the next segment's first sample, while the last ends at 51/51, exactly on the
    // final point.
    const float divisor = static_cast<float>(i == segments - 1 ? a - 1 : a);
    for (int j = 0; j < a; ++j)
      samples_.positions[static_cast<std::size_t>(i * a + j)] =
          Bezier::Position(_bezierPoints[static_cast<std::size_t>(i)], static_cast<float>(j) / divisor);
  }
  if (!StyleCached(n)) {
    const float last = static_cast<float>(n - 1);
    for (int k = 0; k < n; ++k) {
      // Runs from 0 to 1 over the full path, so a partial window shows its own stretch of the
      // gradient instead of a squeezed copy of all of it.
      const float u = engine::Mathf::Clamp01(static_cast<float>(k) / last);
      samples_.colors[static_cast<std::size_t>(k)] = _gradient.Evaluate(u);
      samples_.thickness[static_cast<std::size_t>(k)] = _thicknessCurve.Evaluate(u);
    }
    styledCount_ = n;
    styledGradient_ = _gradient;
    styledThickness_ = _thicknessCurve;
  }
  begin = 0;
  end = n;
  if (span < 1.f) {
    // The window never reaches outside the samples.
    begin = std::clamp(static_cast<int>(engine::Mathf::RoundHalfEven(StartDraw * static_cast<float>(n))), 0, n);
    end = std::clamp(static_cast<int>(engine::Mathf::RoundHalfEven(DrawAmount * static_cast<float>(n))), begin, n);
    _pointsCount = end - begin;
  }
  return true;
}

// Compares exactly, so the smallest edit to a key triggers new styles. The initial count of -1
// matches no real n, which makes the first call miss.
bool PolylineCurve::StyleCached(int n) const {
  if (n != styledCount_ || !(_thicknessCurve == styledThickness_) || _gradient.mode != styledGradient_.mode) return false;
  const auto& c = _gradient.colorKeys;
  const auto& sc = styledGradient_.colorKeys;
  const auto& al = _gradient.alphaKeys;
  const auto& sa = styledGradient_.alphaKeys;
  // Equal key counts are required before the loops, which index both lists together.
  if (c.size() != sc.size() || al.size() != sa.size()) return false;
  for (std::size_t i = 0; i < c.size(); ++i)
    if (c[i].time != sc[i].time || c[i].color.r != sc[i].color.r || c[i].color.g != sc[i].color.g ||
        c[i].color.b != sc[i].color.b || c[i].color.a != sc[i].color.a)
      return false;
  for (std::size_t i = 0; i < al.size(); ++i)
    if (al[i].time != sa[i].time || al[i].alpha != sa[i].alpha) return false;
  return true;
}

// Expects the window from Sample, with begin not above end. The line counts its points from 0,
// while the samples are read from begin + i.
void PolylineCurve::Draw(bool empty, int begin, int end) {
  engine::Polyline* line = Polyline();
  if (!line) return;
  if (empty) {
    // Replaces the earlier points with none, so an empty window clears the line.
    line->SetPoints(std::vector<Vector3>{});
    return;
  }
  const std::size_t count = static_cast<std::size_t>(end - begin);
  if (line->geometry == engine::PolylineGeometry::Flat2D) {
    std::vector<engine::Vector2> pts(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Vector3& p = samples_.positions[static_cast<std::size_t>(begin) + i];
      pts[i] = {p.x, p.y};
    }
    line->SetPoints(pts);
  } else {
    line->SetPoints(std::vector<Vector3>(samples_.positions.begin() + begin, samples_.positions.begin() + end));
  }
  // Runs after SetPoints because colour and thickness are set by index on the points just handed
  // over.
  for (std::size_t i = 0; i < count; ++i) {
    line->SetPointColor(static_cast<int>(i), samples_.colors[static_cast<std::size_t>(begin) + i]);
    line->SetPointThickness(static_cast<int>(i), samples_.thickness[static_cast<std::size_t>(begin) + i]);
  }
}

bool PolylineCurve::WindowOrPathMoved() const {
  // A destroyed point or handle changes the path as much as a moved one.
  for (const engine::Ref<CurvePoint>& p : _points)
    if (p.IsSet() && !p) return true;
  return Bezier::AnyChangedOrLost(_groups) || DrawAmount != _previousDrawAmount || StartDraw != _previousStartDraw;
}

void PolylineCurve::Check() {
  hasChanged_ = WindowOrPathMoved();
  if (hasChanged_) RefreshCurve(true);
}

void PolylineCurve::Awake() { RefreshCurve(true); }

void PolylineCurve::OnEnable() {
  CurveRefresh::Restart(*this, _refreshMode, _customRefreshDelay, _refresher, [this] {
    // The delay mode also applies a loop toggle.
    hasChanged_ = WindowOrPathMoved() || _loop != _wasLooped;
    if (hasChanged_) RefreshCurve(true);
  });
}

void PolylineCurve::FixedUpdate() {
  if (CurveRefresh::ChecksNow(_refreshMode, true)) Check();
}

void PolylineCurve::Update() {
  if (CurveRefresh::ChecksNow(_refreshMode, false)) Check();
}

void PolylineCurve::OnValidate() {
  // Turning the loop on appends the start, S, P, E to S, P, E, S, and turning it off takes that
  // last entry away. Updating _wasLooped at once keeps one toggle from being applied twice.
  if (_loop != _wasLooped) {
    if (_loop) _points.push_back(_start);
    else if (!_points.empty()) _points.pop_back();
    _wasLooped = _loop;
    RebuildGroups();
  }
  RefreshCurve(true);
}

// The new point takes over the last point's place and the last one moves on. With the previous
// point at (0, 0) and the last at (2, 1), the copy lands on (2, 1) and the last goes to (4, 2).
// Two points are needed to have a span to repeat.
void PolylineCurve::AddPoint() {
  if (_points.size() < 2) return;
  CurvePoint* previous = _points[_points.size() - 2].get();
  CurvePoint* last = _points.back().get();
  if (!previous || !last) return;
  engine::GameObject* copy = engine::Instantiate(*previous->gameObject(), transform());
  copy->SetName(engine::Format("Point {0}", static_cast<int>(_points.size())));
  // Both positions are read before anything moves, as the step below depends on the old span.
  const Vector3 lastLocal = last->transform()->localPosition();
  const Vector3 previousLocal = previous->transform()->localPosition();
  copy->transform()->SetLocalPosition(lastLocal);
  CurvePoint* point = copy->GetComponent<CurvePoint>();
  if (!point) return;
  point->EnsureInitialized();
  if (point->HasSingleHandle()) point->DuplicateHandle();
  if (point->HandleB && point->HandleA) point->HandleB->LinkTo(point->HandleA.get());
  _points.insert(_points.end() - 1, point);
  // The last point steps on by the last span, at its own height.
  const Vector3 step = lastLocal - previousLocal;
  last->transform()->SetLocalPosition({lastLocal.x + step.x, lastLocal.y + step.y, lastLocal.z});
  // RefreshCurve rebuilds the groups only after a loss, so an added point needs this call to get
  // its segments.
  RebuildGroups();
  RefreshCurve(true);
}

}  // namespace Curve
