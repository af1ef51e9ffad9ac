/*
 * Declares a mover that others can follow in two ways: by subscribing to MoveDone, or by polling
 * the velocity getters between steps.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Gravelmarch {

// Moves the robot's body smoothly toward a target transform once per physics step.
class SimpleMoveController : public engine::Behaviour {
  GM_OBJECT(SimpleMoveController, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> Target;
  float _maxSpeed = 5.f;
  float _smoothTime = 0.25f;
  float _distanceThreshold = 0.01f;
  bool Paused = false;

  // Raised last in each unpaused step, after the new position has been handed over.
  engine::Event<engine::Vector3> MoveDone;

  float MaxSpeed() const { return _maxSpeed; }
  bool HasTarget() const { return static_cast<bool>(Target); }
  engine::Vector3 Velocity() const { return _lastVelocity; }
  float SpeedPercent() const;

  void FixedUpdate() override;

 private:
  engine::Rigidbody* body();

  // Working state of the damping; the next step continues from it, so nothing else should write to
  // it.
  engine::Vector3 _velocity{0.f};
  engine::Vector3 _lastVelocity{0.f};
  engine::Ref<engine::Rigidbody> m_body;
  // Set by the first search even when it finds no body.
  bool m_bodyLooked = false;
};

}  // namespace Gravelmarch
