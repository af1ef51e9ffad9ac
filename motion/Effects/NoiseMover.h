#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace QxTools {

// Wanders its object to random points around where it was created.
class NoiseMover : public engine::Behaviour {
  GM_OBJECT(NoiseMover, engine::Behaviour)
 public:
  engine::Vector2 _speedBounds{0.f, 1.f};
  engine::Vector2 _distanceBounds{0.f, 1.f};

  bool IsMoving() const { return isMoving_; }
  engine::Vector3 origin() const { return _origin; }
  void Move();
  void Stop();

  void Awake() override;

 private:
  engine::Routine Wandering();
  engine::Vector3 _origin{0.f};
  bool isMoving_ = false;
  engine::RoutineHandle _mover;
};

}  // namespace QxTools
