#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Routine.h"
#include "motion/Curve/PolylineCurve.h"

namespace Gravelmarch {

// The targeting line of a fight turn: draws itself in from the acting robot to its target
// before the turn and erases itself after it.
class TargeterView : public engine::Behaviour {
  GM_OBJECT(TargeterView, engine::Behaviour)
 public:
  engine::Ref<Curve::PolylineCurve> _polylineCurve;
  engine::Ref<engine::Transform> _startPoint;
  engine::Ref<engine::Transform> _endPoint;
  float _duration = 1.f;
  engine::Vector3 _offset{0.f};

  bool IsShowing() const { return _isShowing; }

  void Show(engine::Vector3 from, engine::Vector3 to);
  void Hide();
  void Play(engine::Vector3 from, engine::Vector3 to);

  engine::Routine Showing(engine::Vector3 from, engine::Vector3 to);
  engine::Routine Hiding();
  engine::Routine Playing(engine::Vector3 from, engine::Vector3 to);

 private:
  bool Place(engine::Vector3 from, engine::Vector3 to);
  void SetWindow(float startDraw, float drawAmount);

  bool _isShowing = false;
  engine::RoutineHandle _player;
};

}  // namespace Gravelmarch
