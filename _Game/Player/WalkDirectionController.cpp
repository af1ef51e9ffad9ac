/*
 * Rotates the walker a limited amount after each completed walk step. Start finds the
 * WalkController on the same object and subscribes to its MoveDone, so no turning happens without
 * one or while it is disabled. OnMoveDone picks a direction by mode, then turns the rigid body, or
 * the transform if there is no body.
 */
#include "_Game/Player/WalkDirectionController.h"

#include "_Game/Player/WalkController.h"
#include "engine/object/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

GM_REGISTER(WalkDirectionController, "Gravelmarch.WalkDirectionController") {
  t.Field("_mode", &WalkDirectionController::_mode);
  t.Field("_angularSpeed", &WalkDirectionController::_angularSpeed);
}

void WalkDirectionController::SetMode(Modes mode, engine::Transform* target) {
  // The target is replaced on every call, so changing mode without passing one clears it.
  target_ = target;
  _mode = mode;
}

void WalkDirectionController::Start() {
  walk_ = GetComponent<WalkController>();
  if (WalkController* w = walk_.get()) {
    engine::Ref<WalkDirectionController> self(this);
    moveDone_ = w->MoveDone.Subscribe([self] {
      if (auto* d = self.get()) d->OnMoveDone();
    });
  }
}

void WalkDirectionController::OnDestroy() {
  if (WalkController* w = walk_.get()) w->MoveDone.Unsubscribe(moveDone_);
}

void WalkDirectionController::OnMoveDone() {
  WalkController* w = walk_.get();
  if (!w) return;
  engine::Vector3 dir(0.f);
  switch (_mode) {
    case Modes::Ignore: return;
    case Modes::Input: dir = engine::Vec::SafeNormalize(w->InputDirection()); break;
    case Modes::Walk: {
      engine::Vector3 v = w->FullVelocity();
      // Height is dropped so that falling or climbing a step does not tilt the body.
      v.y = 0.f;
      dir = engine::Vec::SafeNormalize(v);
      break;
    }
    case Modes::Target: {
      const engine::Transform* t = target_.get();
      if (!t) return;
      engine::Vector3 v = t->position() - transform()->position();
      v.y = 0.f;
      dir = engine::Vec::SafeNormalize(v);
      break;
    }
  }
  // Without a direction, as when input is released, the present facing is kept.
  if (dir == engine::Vector3(0.f)) return;
  engine::Rigidbody* rb = GetComponent<engine::Rigidbody>();
  const engine::Quaternion from = rb ? rb->rotation() : transform()->rotation();
  // At 100 degrees per second and a step of 0.02, one call turns at most 2 degrees.
  const engine::Quaternion to = engine::Quat::RotateTowards(from, engine::Quat::LookRotation(dir),
                                                             _angularSpeed * engine::Time::fixedDeltaTime());
  if (rb) rb->MoveRotation(to);
  else transform()->SetRotation(to);
}

}  // namespace Gravelmarch
