#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Gravelmarch {

class MoveController;

// Turns a MoveController's body after each of its steps: toward its input (the wall it climbs)
// or toward a look-at transform, a fixed number of degrees per step.
class DirectionController : public engine::Behaviour {
  GM_OBJECT(DirectionController, engine::Behaviour)
 public:
  enum class EMode { Ignore = 0, Move = 1, Aim = 2 };

  EMode _mode = EMode::Move;
  engine::Ref<engine::Transform> _lookAt;
  float _speed = 50.f;  // degrees per physics step
  bool _ignoreYOnAim = true;
  float _yCorrectionOnAim = 0.f;
  float _speedOnAim = 5.f;  // degrees per physics step

  EMode Mode() const { return _mode; }
  void SetMode(EMode mode, engine::Transform* lookAt = nullptr);
  bool IgnoreYonAim() const { return _ignoreYOnAim; }

  void Start() override;
  void OnDestroy() override;

 private:
  MoveController* controller();
  void OnMoveDone();

  engine::Ref<MoveController> controller_;
  engine::EventToken moveDone_ = 0;
};

}  // namespace Gravelmarch
