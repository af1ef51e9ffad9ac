/*
 * Samples a Bezier segment into a line renderer and redraws it when its inputs change.
 * RefreshCurve is the one path to Draw, which rebuilds the control points before sampling them.
 * Awake refreshes once; after that CurveRefresh holds a callback to refresh, while Update and
 * FixedUpdate may poll through Check. Check compares the inputs with the values that the last
 * refresh saved.
 */
#include "motion/Curve/SimpleCurve.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/math/Mathf.h"
#include "motion/Curve/CurveRefresh.h"

namespace Curve {

using engine::Vector3;

GM_REGISTER(SimpleCurve, "Curve.SimpleCurve") {
  t.Field("_start", &SimpleCurve::_start);
  t.Field("_end", &SimpleCurve::_end);
  t.Field("_handleA", &SimpleCurve::_handleA);
  t.Field("_handleB", &SimpleCurve::_handleB);
  t.Field("DrawAmount", &SimpleCurve::DrawAmount);
  t.Field("StartDraw", &SimpleCurve::StartDraw);
  t.Field("_smoothness", &SimpleCurve::_smoothness);
  t.Field("_refreshMode", &SimpleCurve::_refreshMode);
  t.Field("_customRefreshDelay", &SimpleCurve::_customRefreshDelay);
}

void SimpleCurve::SetupPoints() {
  engine::Transform* s = _start.get();
  engine::Transform* e = _end.get();
  if (!s || !e) {
    // Type None tells Draw to leave the line alone when either end is missing.
    _bezierType = Bezier::BezierType::None;
    _bezierPoints = {};
    return;
  }
  auto local = [this](engine::Transform* t) { return transform()->InverseTransformPoint(t->position()); };
  engine::Transform* a = _handleA.get();
  engine::Transform* b = _handleB.get();
  // A single handle gives the three-point form whichever of the two it is; with both, A comes
  // before B.
  if (!a && !b) _bezierPoints = Bezier::Points(local(s), local(e));
  else if (a && b) _bezierPoints = Bezier::Points(local(s), local(e), local(a), local(b));
  else _bezierPoints = Bezier::Points(local(s), local(e), local(a ? a : b));
  _bezierType = _bezierPoints.Type;
}

void SimpleCurve::Draw() {
  SetupPoints();
  engine::LineRenderer* line = _lineRenderer.get();
  if (_bezierType == Bezier::BezierType::None || !line) return;
  if (DrawAmount <= 0.f || DrawAmount <= StartDraw) {
    line->SetPositionCount(0);
    return;
  }
  // The default smoothness of 0.5 gives 51.5 between 3 and 100, which rounds to the even 52 points
  // for the whole path.
  const int a = static_cast<int>(engine::Mathf::RoundHalfEven(
      engine::Mathf::Lerp(static_cast<float>(MIN_POINTS_COUNT), static_cast<float>(MAX_POINTS_COUNT), _smoothness)));
  // With 52 points, a DrawAmount of 0.5 ends the window at 26, so indices 0 to 25 are drawn.
  const int e = static_cast<int>(engine::Mathf::RoundHalfEven(DrawAmount * static_cast<float>(a)));
  // A window starting before the path starts draws from its start.
  const int s = std::max(0, static_cast<int>(engine::Mathf::RoundHalfEven(StartDraw * static_cast<float>(a))));
  std::vector<Vector3> positions;
  positions.reserve(static_cast<std::size_t>(std::max(0, e - s)));
  // Dividing by a - 1 puts the last index of a full window exactly at 1, the end of the path.
  // Smoothness from 0 to 1 keeps a at 3 or more, so the divisor is not zero.
  for (int k = s; k < e; ++k)
    positions.push_back(Bezier::Position(_bezierPoints, static_cast<float>(k) / static_cast<float>(a - 1)));
  line->SetPositions(std::move(positions));
}

void SimpleCurve::RefreshCurve() {
  if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
  if (engine::LineRenderer* line = _lineRenderer.get(); line && line->enabled()) Draw();
  auto pos = [](const engine::Ref<engine::Transform>& t) { return t ? t->position() : Vector3(0.f); };
  // These are the values Check compares against; without saving them, one change would trigger a
  // refresh at each later poll.
  _startPosition = pos(_start);
  _endPosition = pos(_end);
  _handleAPosition = pos(_handleA);
  _handleBPosition = pos(_handleB);
  _previousDrawAmount = DrawAmount;
  _previousStartDraw = StartDraw;
}

void SimpleCurve::Check() {
  auto moved = [](const engine::Ref<engine::Transform>& t, Vector3 saved) {
    // An unset transform counts as unmoved, since its saved position is only a zero placeholder.
    return t && Bezier::Differs(t->position(), saved);
  };
  hasChanged_ = moved(_start, _startPosition) || moved(_end, _endPosition) || moved(_handleA, _handleAPosition) ||
                moved(_handleB, _handleBPosition) || DrawAmount != _previousDrawAmount ||
                StartDraw != _previousStartDraw;
  if (hasChanged_) RefreshCurve();
}

void SimpleCurve::Awake() {
  _lineRenderer = GetComponent<engine::LineRenderer>();
  RefreshCurve();
}

void SimpleCurve::OnEnable() {
  CurveRefresh::Restart(*this, _refreshMode, _customRefreshDelay, _refresher, [this] { RefreshCurve(); });
}

void SimpleCurve::FixedUpdate() {
  // The flag tells CurveRefresh which hook is asking: true from the physics step, false from the
  // frame update.
  if (CurveRefresh::ChecksNow(_refreshMode, true)) Check();
}

void SimpleCurve::Update() {
  if (CurveRefresh::ChecksNow(_refreshMode, false)) Check();
}

}  // namespace Curve
