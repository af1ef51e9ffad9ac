/*
 * Declares a component with two layers of state: the ordered points, and the groups derived from
 * them, which also remember the last saved positions. Code that changes the points must rebuild
 * the groups before drawing, as drawing reads only the groups.
 */
#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Polygon.h"
#include "engine/runtime/Routine.h"
#include "motion/Curve/Bezier.h"
#include "motion/Curve/CurvePoint.h"
#include "motion/Curve/Curves.h"

namespace Curve {

// A closed Bezier loop through control points, sampled into the filled polygon on the same
// object. Each point leaves along its HandleB and arrives along its HandleA.
class PolygonCurve : public engine::Behaviour {
  GM_OBJECT(PolygonCurve, engine::Behaviour)
 public:
  // Limits of the sample budget for the whole loop, not for each segment.
  static constexpr int MIN_POINTS_COUNT = 3;
  static constexpr int MAX_POINTS_COUNT = 100;

  engine::Ref<CurvePoint> _startPoint;
  engine::Ref<CurvePoint> _endPoint;
  // In loop order. If left empty, Initialize fills it from the child points.
  std::vector<engine::Ref<CurvePoint>> _curvePoints;
  engine::Ref<engine::GameObject> _pointTemplate;
  float _smoothness = 0.5f;
  Curves::ERefreshMode _refreshMode = Curves::ERefreshMode::PhysicsStep;
  float _customRefreshDelay = 1.f;

  void Initialize(bool refresh = false);
  void RefreshCurve(bool check = true);
  void AddPoint();

  bool HasChanged() const { return hasChanged_; }
  bool IsInitialized() const { return isInitialized_; }
  const std::vector<Bezier::Group>& groups() const { return _groups; }
  engine::Polygon* Polygon();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void BuildGroups();
  void Rebuild();
  void Draw();
  bool Moved() const;
  void Check();

  std::vector<Bezier::Group> _groups;
  // Scratch for Draw, refilled from the groups each time.
  std::vector<Bezier::Points> _bezierPoints;
  engine::RoutineHandle _refresher;
  // Found on first use by Polygon(), which can return null.
  engine::Ref<engine::Polygon> polygon_;
  bool hasChanged_ = false;
  bool isInitialized_ = false;
};

}  // namespace Curve
