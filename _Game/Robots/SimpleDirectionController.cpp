/*
 * Each MoveDone from the SimpleMoveController leads to Turn, which picks a target yaw, eases the
 * current yaw toward it and gives the rotation to the rigid body, or to the transform when there
 * is none. RotationDone then reports the transform's forward. There is no update of its own here,
 * so without a move controller, or while that one is paused, nothing turns.
 */
#include "_Game/Robots/SimpleDirectionController.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(SimpleDirectionController, "Gravelmarch.SimpleDirectionController") {
  t.Field("Target", &SimpleDirectionController::Target);
  t.Field("_mode", &SimpleDirectionController::_mode);
  t.Field("_angularSpeed", &SimpleDirectionController::_angularSpeed);
  t.Field("_smoothTime", &SimpleDirectionController::_smoothTime);
  t.Field("Paused", &SimpleDirectionController::Paused);
}

void SimpleDirectionController::Start() {
  m_move = GetComponent<SimpleMoveController>();
  if (SimpleMoveController* move = m_move.get())
    _moveToken = move->MoveDone.Subscribe([this](engine::Vector3 v) { Turn(v); });
}

// The subscribed lambda captures this object, so it must be removed before the object is gone.
void SimpleDirectionController::OnDestroy() {
  if (SimpleMoveController* move = m_move.get()) move->MoveDone.Unsubscribe(_moveToken);
}

engine::Rigidbody* SimpleDirectionController::body() {
  // The flag rather than the reference marks the search as done, so a robot without a body is not
  // searched again at each step.
  if (!m_bodyLooked) {
    m_body = GetComponent<engine::Rigidbody>();
    m_bodyLooked = true;
  }
  return m_body.get();
}

void SimpleDirectionController::Turn(engine::Vector3 velocity) {
  if (Paused) return;
  const engine::Vector3 up = engine::Vec::Up(), forward = engine::Vec::Forward();
  engine::Transform* self = transform();
  bool turn = false;
  float targetYaw = 0.f;
  if (_mode == Modes::Target) {
    if (engine::Transform* target = Target.get()) {
      engine::Vector3 d = target->position() - self->position();
      d.y = 0.f;
      targetYaw = engine::Vec::SignedAngle(forward, d, up);
      turn = true;
    }
  } else {
    const engine::Vector3 horizontal(velocity.x, 0.f, velocity.z);
    // Without horizontal movement there is no direction to face: the yaw stays as it is, but
    // RotationDone is still raised.
    if (horizontal != engine::Vector3(0.f)) {
      const float v = engine::Vec::SignedAngle(forward, horizontal, up);
      engine::Transform* slot = m_move ? m_move->Target.get() : nullptr;
      if (slot) {
        const float s = engine::Vec::SignedAngle(forward, slot->forward(), up);
        // Weight of the travel direction: 1 from DISTANCE_THRESHOLD outward, 0 on the slot itself.
        // With slot yaw 0, travel yaw 90 and a distance of 0.25, the target yaw is 22.5.
        const float d = engine::Mathf::Clamp01(engine::Vec::Distance(slot->position(), self->position()) / DISTANCE_THRESHOLD);
        targetYaw = s + (v - s) * d;
      } else {
        targetYaw = v;
      }
      turn = true;
    }
  }
  if (turn) {
    const float current = engine::Vec::SignedAngle(forward, self->forward(), up);
    // _speed carries the turning speed from one step to the next. The fixed delta fits because
    // MoveDone is raised from FixedUpdate.
    const float yaw = engine::Mathf::SmoothDampAngle(current, targetYaw, _speed, _smoothTime, _angularSpeed,
                                                     engine::Time::fixedDeltaTime());
    const engine::Quaternion rotation = engine::Quat::AngleAxis(yaw, up);
    if (engine::Rigidbody* rb = body()) rb->MoveRotation(rotation);
    else self->SetRotation(rotation);
  }
  RotationDone.Raise(self->forward());
}

}  // namespace Gravelmarch
