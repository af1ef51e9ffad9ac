#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Routine.h"
#include "motion/Curve/Bezier.h"
#include "motion/Curve/Curves.h"

namespace Curve {

// One Bezier segment between two transforms, with up to two handles, drawn into the line
// renderer on its object (in that object's local space) through a draw window.
class SimpleCurve : public engine::Behaviour {
  GM_OBJECT(SimpleCurve, engine::Behaviour)
 public:
  static constexpr int MIN_POINTS_COUNT = 3;
  static constexpr int MAX_POINTS_COUNT = 100;

  engine::Ref<engine::Transform> _start, _end, _handleA, _handleB;
  float DrawAmount = 1.f;
  float StartDraw = 0.f;
  float _smoothness = 0.5f;
  Curves::ERefreshMode _refreshMode = Curves::ERefreshMode::PhysicsStep;
  float _customRefreshDelay = 1.f;

  // The curve's start point shares its name with the lifecycle hook, which the engine only calls
  // through Behaviour; hiding it here is intended.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
  engine::Transform* Start() const { return _start.get(); }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  engine::Transform* HandleA() const { return _handleA.get(); }
  engine::Transform* End() const { return _end.get(); }
  engine::Transform* HandleB() const { return _handleB.get(); }
  bool HasChanged() const { return hasChanged_; }
  Bezier::BezierType bezierType() const { return _bezierType; }

  void SetStart(engine::Transform* newStart) { _start = newStart; }
  void SetHandleA(engine::Transform* newHandleA) { _handleA = newHandleA; }
  void RefreshCurve();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void SetupPoints();
  void Draw();
  void Check();

  engine::Vector3 _startPosition{0.f}, _endPosition{0.f}, _handleAPosition{0.f}, _handleBPosition{0.f};
  float _previousDrawAmount = 1.f;
  float _previousStartDraw = 0.f;
  Bezier::BezierType _bezierType = Bezier::BezierType::None;
  Bezier::Points _bezierPoints;
  engine::Ref<engine::LineRenderer> _lineRenderer;
  engine::RoutineHandle _refresher;
  bool hasChanged_ = false;
};

}  // namespace Curve
