#pragma once
#include "_Game/Robots/SimpleMoveController.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

// Turns the robot about the vertical after each move: where it moves, blended into its
// slot's facing near the slot, or toward its combat target.
class SimpleDirectionController : public engine::Behaviour {
  GM_OBJECT(SimpleDirectionController, engine::Behaviour)
 public:
  enum class Modes : int { Move = 0, Target = 1 };
  static constexpr float DISTANCE_THRESHOLD = 1.f;

  engine::Ref<engine::Transform> Target;
  Modes _mode = Modes::Move;
  float _angularSpeed = 360.f;
  float _smoothTime = 0.15f;
  bool Paused = false;

  engine::Event<engine::Vector3> RotationDone;

  float MaxAngularSpeed() const { return _angularSpeed; }
  void SetMode(Modes mode) { _mode = mode; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Turn(engine::Vector3 velocity);
  engine::Rigidbody* body();

  float _speed = 0.f;
  engine::Ref<SimpleMoveController> m_move;
  engine::EventToken _moveToken = 0;
  engine::Ref<engine::Rigidbody> m_body;
  bool m_bodyLooked = false;
};

}  // namespace Gravelmarch
