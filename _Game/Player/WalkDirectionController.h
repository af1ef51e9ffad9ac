#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Gravelmarch {

class WalkController;

// Turns the walker's body after each walk step: toward its input, its travel or a target.
class WalkDirectionController : public engine::Behaviour {
  GM_OBJECT(WalkDirectionController, engine::Behaviour)
 public:
  enum class Modes { Ignore = 0, Input = 1, Walk = 2, Target = 3 };

  Modes _mode = Modes::Input;
  float _angularSpeed = 100.f;  // degrees per second

  Modes Mode() const { return _mode; }
  void SetMode(Modes mode, engine::Transform* target = nullptr);
  engine::Transform* Target() const { return target_.get(); }
  bool HasTarget() const { return static_cast<bool>(target_); }

  void Start() override;
  void OnDestroy() override;

 private:
  void OnMoveDone();

  engine::Ref<engine::Transform> target_;
  engine::Ref<WalkController> walk_;
  engine::EventToken moveDone_ = 0;
};

}  // namespace Gravelmarch
