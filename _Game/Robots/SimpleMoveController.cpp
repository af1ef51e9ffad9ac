/*
 * Each physics step eases the position toward Target, moves the rigid body or, without one, the
 * transform, and then raises MoveDone with the velocity. The event also fires at rest, with zero,
 * so listeners run on every step that is not paused.
 */
#include "_Game/Robots/SimpleMoveController.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(SimpleMoveController, "Gravelmarch.SimpleMoveController") {
  t.Field("Target", &SimpleMoveController::Target);
  t.Field("_maxSpeed", &SimpleMoveController::_maxSpeed);
  t.Field("_smoothTime", &SimpleMoveController::_smoothTime);
  t.Field("_distanceThreshold", &SimpleMoveController::_distanceThreshold);
  t.Field("Paused", &SimpleMoveController::Paused);
}

// A maximum speed of 0 or less cannot be divided by and gives 0. Moving at 2.5 with a maximum of 5
// gives 0.5.
float SimpleMoveController::SpeedPercent() const {
  if (_maxSpeed <= 0.f) return 0.f;
  return engine::Mathf::Clamp01(engine::Vec::Magnitude(_lastVelocity) / _maxSpeed);
}

engine::Rigidbody* SimpleMoveController::body() {
  if (!m_bodyLooked) {
    m_body = GetComponent<engine::Rigidbody>();
    m_bodyLooked = true;
  }
  return m_body.get();
}

void SimpleMoveController::FixedUpdate() {
  if (Paused) return;
  engine::Transform* target = Target.get();
  const engine::Vector3 position = transform()->position();
  // Squares are compared to spare a square root: a threshold of 0.01 becomes 0.0001.
  if (target && engine::Vec::SqrMagnitude(target->position() - position) > _distanceThreshold * _distanceThreshold) {
    const engine::Vector3 next = engine::Vec::SmoothDamp(position, target->position(), _velocity, _smoothTime, _maxSpeed,
                                                         engine::Time::fixedDeltaTime());
    _lastVelocity = _velocity;
    if (engine::Rigidbody* rb = body()) rb->MovePosition(next);
    else transform()->SetPosition(next);
  } else if (_lastVelocity != engine::Vector3(0.f)) {
    // The damping state is cleared as well, so that the next move starts from rest.
    _velocity = _lastVelocity = engine::Vector3(0.f);
  }
  MoveDone.Raise(_lastVelocity);
}

}  // namespace Gravelmarch
