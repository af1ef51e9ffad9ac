/*
 * Subscribes to the mover's OnMoveDone in Start and turns the body once after each finished step.
 * The handler picks a direction from the mode, skips when there is none, and rotates toward it by
 * a limited angle. It relies on the mover having already updated IsClimbing, ClimbNormal and
 * InputDirection for that step.
 */
#include "_Game/Climbing/DirectionController.h"

#include "_Game/Climbing/MoveController.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(DirectionController, "Gravelmarch.DirectionController") {
  t.Field("_mode", &DirectionController::_mode);
  t.Field("_lookAt", &DirectionController::_lookAt);
  t.Field("_speed", &DirectionController::_speed);
  t.Field("_ignoreYOnAim", &DirectionController::_ignoreYOnAim);
  t.Field("_yCorrectionOnAim", &DirectionController::_yCorrectionOnAim);
  t.Field("_speedOnAim", &DirectionController::_speedOnAim);
}

void DirectionController::SetMode(EMode mode, engine::Transform* lookAt) {
  _lookAt = lookAt;
  _mode = mode;
}

MoveController* DirectionController::controller() {
  if (!controller_) controller_ = GetComponent<MoveController>();
  return controller_.get();
}

void DirectionController::Start() {
  if (MoveController* m = controller()) {
    engine::Ref<DirectionController> self(this);
    moveDone_ = m->OnMoveDone.Subscribe([self] {
      if (auto* d = self.get()) d->OnMoveDone();
    });
  }
}

void DirectionController::OnDestroy() {
  if (MoveController* m = controller_.get()) m->OnMoveDone.Unsubscribe(moveDone_);
}

void DirectionController::OnMoveDone() {
  MoveController* m = controller();
  if (!m || _mode == EMode::Ignore) return;
  engine::Vector3 dir(0.f);
  float step = _speed;
  if (_mode == EMode::Move) {
    if (m->IsClimbing) {
      // The wall's normal points out at the climber, so its opposite faces the wall; dropping y
      // keeps the body upright.
      dir = -m->ClimbNormal();
      dir.y = 0.f;
    } else {
      dir = m->InputDirection;
    }
  } else {
    const engine::Transform* target = _lookAt.get();
    if (!target) return;
    dir = target->position() - transform()->position();
    if (_ignoreYOnAim) dir.y = 0.f;
    // Added after the flattening, so the correction works even when height is ignored.
    dir.y += _yCorrectionOnAim;
    step = _speedOnAim;
  }
  // With no input there is no direction to look along, so the body keeps its facing.
  if (engine::Vec::SqrMagnitude(dir) < 1e-10f) return;
  engine::Rigidbody* rb = m->PhysicsBody();
  const engine::Quaternion from = rb ? rb->rotation() : transform()->rotation();
  // At 50 degrees a call, a half turn takes four steps: 50, 100, 150, 180.
  const engine::Quaternion to = engine::Quat::RotateTowards(from, engine::Quat::LookRotation(dir), step);
  if (rb) rb->MoveRotation(to);
  else transform()->SetRotation(to);
}

}  // namespace Gravelmarch
