#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Polyline.h"
#include "engine/runtime/Routine.h"
#include "motion/Curve/Bezier.h"
#include "motion/Curve/CurvePoint.h"
#include "motion/Curve/Curves.h"

namespace Curve {

// A smooth path through control points: one cubic segment per pair of consecutive points,
// sampled and drawn as the polyline on the same object, with colour and thickness along
// the path. `StartDraw` and `DrawAmount` select the drawn part, as fractions of the samples.
class PolylineCurve : public engine::Behaviour {
  GM_OBJECT(PolylineCurve, engine::Behaviour)
 public:
  static constexpr int MIN_POINTS_COUNT = 3;
  static constexpr int MAX_POINTS_COUNT = 100;

  engine::Ref<CurvePoint> _start;
  engine::Ref<CurvePoint> _end;
  std::vector<engine::Ref<CurvePoint>> _points;
  bool _loop = false;
  float DrawAmount = 1.f;
  float StartDraw = 0.f;
  engine::AnimationCurve _thicknessCurve = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);
  engine::Gradient _gradient;
  float _smoothness = 0.5f;
  Curves::ERefreshMode _refreshMode = Curves::ERefreshMode::PhysicsStep;
  float _customRefreshDelay = 1.f;

  void RefreshCurve(bool check = true);
  // Editor tool: a new point before the last one.
  void AddPoint();
  // Editor: after a value changed (applies a loop toggle, then refreshes).
  void OnValidate();

  bool HasChanged() const { return hasChanged_; }
  bool IsInitialized() const { return isInitialized_; }
  int pointsCount() const { return _pointsCount; }
  const std::vector<Bezier::Group>& groups() const { return _groups; }
  engine::Polyline* Polyline();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;

 protected:
  struct Samples {
    std::vector<engine::Vector3> positions;
    std::vector<engine::Color> colors;
    std::vector<float> thickness;
  };
  // Fills the whole path's samples; the window to draw is [begin, end) of them, or none.
  bool Sample(int& begin, int& end);
  // Takes the samples [begin, end) (or nothing when `empty`) to the screen.
  virtual void Draw(bool empty, int begin, int end);
  // Whether a refresh samples at all this time.
  virtual bool CanDraw();

  Samples samples_;
  int _pointsCount = 3;

 private:
  // Colours and thickness depend only on the sample count, the gradient and the thickness
  // curve: they are kept between refreshes while those stay the same.
  bool StyleCached(int n) const;
  int styledCount_ = -1;
  engine::Gradient styledGradient_;
  engine::AnimationCurve styledThickness_;

 private:
  void Initialize();
  void RebuildGroups();
  void CheckForDestroyedParts();
  bool WindowOrPathMoved() const;
  void Check();

  bool _wasLooped = false;
  float _previousDrawAmount = 1.f;
  float _previousStartDraw = 0.f;
  std::vector<Bezier::Group> _groups;
  std::vector<Bezier::Points> _bezierPoints;
  engine::RoutineHandle _refresher;
  engine::Ref<engine::Polyline> polyline_;
  bool hasChanged_ = false;
  bool isInitialized_ = false;
};

}  // namespace Curve
