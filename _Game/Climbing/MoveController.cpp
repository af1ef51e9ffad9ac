/*
 * Moves a capsule once per physics step from stored input, outside pushes, walls and ground.
 * FixedUpdate builds the sideways move, lets climbing replace it, passes it through Walls, then
 * probes for ground to set the vertical part and moves the body by the sum. Velocity, Gravity and
 * InputDirection are distances per step, not per second. Climbing, grounded, gravity and slide
 * speed carry over from one step to the next, and OnMoveDone comes last so listeners see finished
 * values.
 */
#include "_Game/Climbing/MoveController.h"

#include <algorithm>

#include "_Game/Player/CapsulePoints.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
namespace Vec = engine::Vec;

GM_REGISTER(MoveController, "Gravelmarch.MoveController") {
  t.Field("_moveMask", &MoveController::_moveMask);
  t.Field("_moveSpeed", &MoveController::_moveSpeed);
  t.Field("_slopeHeight", &MoveController::_slopeHeight);
  t.Field("_gravityFactor", &MoveController::_gravityFactor);
  t.Field("_pushFactor", &MoveController::_pushFactor);
  t.Field("_pushSpeed", &MoveController::_pushSpeed);
  t.Field("_blockMask", &MoveController::_blockMask);
  t.Field("_climbMask", &MoveController::_climbMask);
  t.Field("_climbSpeed", &MoveController::_climbSpeed);
  t.Field("_climbSlopeHeight", &MoveController::_climbSlopeHeight);
  t.Field("_jumpOnAirborn", &MoveController::_jumpOnAirborn);
  t.Field("_jumpForce", &MoveController::_jumpForce);
  t.Field("CanMove", &MoveController::CanMove);
}

engine::CapsuleCollider* MoveController::Collider() {
  if (!capsule_) capsule_ = GetComponent<engine::CapsuleCollider>();
  return capsule_.get();
}

engine::Rigidbody* MoveController::PhysicsBody() {
  if (!body_) body_ = GetComponent<engine::Rigidbody>();
  return body_.get();
}

void MoveController::SetIsEnabled(bool value) {
  IsEnabled_ = value;
  if (engine::CapsuleCollider* c = Collider()) c->SetEnabled(value);
}

engine::Transform* MoveController::reference() { return CachedMoveReference(reference_); }

// A scratch transform: setting its rotation and reading its axes gives the sideways and
// wall-upward directions.
engine::Transform* MoveController::utility() {
  if (!utility_) utility_ = engine::GameObject::Create(gameObject()->name() + " Utility")->transform();
  return utility_.get();
}

Vector3 MoveController::HighPoint() { return CapsuleEndCentre(*transform(), Collider(), 1.f); }

Vector3 MoveController::LowPoint() { return CapsuleEndCentre(*transform(), Collider(), -1.f); }

// The wall slide: along the wall by the overshoot, at a speed that builds up and halves when
// the side flips; back to a hair before the wall when the slide is blocked too.
Vector3 MoveController::Walls(Vector3 move, const engine::Collider* const* own) {
  const float r = Collider()->radius();
  const engine::IgnoredColliders ignore(own, 1);
  RaycastHit hit;
  const float length = Vec::Magnitude(move);
  // The lower end starts at the slope height, so low steps are left to the ground probe and don't
  // count as walls.
  if (!Physics::CapsuleCast(SlopePoint(), HighPoint(), r, move, hit, length, _moveMask, QueryTriggerInteraction::Ignore,
                            ignore)) {
    _pushSpeed = 0.f;
    pushedLeft_ = pushedRight_ = false;
    return move;
  }
  const Vector3 dir = Vec::SafeNormalize(move);
  engine::Transform* u = utility();
  u->SetRotation(engine::Quat::LookRotation(dir));
  const Vector3 right = u->right();
  const float a = Vec::Angle(right, hit.normal), b = Vec::Angle(-right, hit.normal);
  const float over = std::max(0.f, length - hit.distance);
  // Slides toward the side the wall's normal leans to; right wins a tie.
  const float side = a <= b ? over * _pushFactor : -over * _pushFactor;
  // Compared with the last step's side, so it must come before the flags are updated.
  const bool flip = (a <= b && pushedLeft_) || (a > b && pushedRight_);
  pushedLeft_ = a > b;
  pushedRight_ = a <= b;
  // A move of 0.1 hitting at 0.06 leaves 0.04 over; with factor 1 and push speed 0.5 the slide is
  // 0.05 forward and 0.02 sideways.
  const Vector3 slide = dir * (hit.distance - OBSTACLE_SAFE_DISTANCE) + right * side * _pushSpeed;
  _pushSpeed = flip ? _pushSpeed * 0.5f : std::min(_pushSpeed + PUSH_ACCELERATION, 1.f);
  RaycastHit slideHit;
  if (Physics::CapsuleCast(SlopePoint(), HighPoint(), r, slide, slideHit, Vec::Magnitude(slide), _moveMask,
                           QueryTriggerInteraction::Ignore, ignore))
    return dir * (hit.distance - OBSTACLE_SAFE_DISTANCE);
  return slide;
}

void MoveController::FixedUpdate() {
  if (!CanMove) input_ = engine::Vector2(0.f);
  if (!IsEnabled_) return;
  engine::CapsuleCollider* cap = Collider();
  engine::Rigidbody* rb = PhysicsBody();
  if (!cap || !rb) return;
  const float t = engine::Time::fixedDeltaTime();
  const float r = cap->radius();
  const Vector3 up(0.f, 1.f, 0.f), down(0.f, -1.f, 0.f);
  const engine::Collider* own[] = {cap};
  RaycastHit hit;

  const engine::Transform* ref = reference();
  const Vector3 dir = (ref ? ref->right() : Vector3(1.f, 0.f, 0.f)) * input_.x +
                      (ref ? ref->forward() : Vector3(0.f, 0.f, 1.f)) * input_.y;
  Vector3 move = dir * _moveSpeed * t;
  InputDirection = move;
  const bool wasClimbing = IsClimbing;
  const bool wasGrounded = IsGrounded;

  if (ExternalForces != Vector3(0.f)) {
    // A push of 1 is stored as 0.65 and fades by 0.025 a step, gone after about 26 steps.
    ExternalForces = Vec::MoveTowards(ExternalForces, Vector3(0.f), EXTERNAL_FORCE_DAMP);
    move += ExternalForces;
  }

  // Without a move the climbing state is kept, so a climber who lets go of the input hangs in
  // place.
  if (move != Vector3(0.f)) {
    IsClimbing = false;
    if (Physics::CapsuleCast(ClimbPoint(), HighPoint(), r, move, hit, Vec::Magnitude(move), _climbMask,
                             QueryTriggerInteraction::Ignore, own)) {
      IsClimbing = true;
      Gravity = Vector3(0.f);
      engine::Transform* u = utility();
      u->SetRotation(engine::Quat::LookRotation(hit.normal));
      // Only the input's length sets the climbing speed, not its direction, and an outside push is
      // dropped.
      move = u->up() * Vec::Magnitude(dir) * _climbSpeed * t;
      ClimbNormal_ = hit.normal;
    }
    move = Walls(move, own);
    // Blocking ground under the next position cancels the step's move.
    if (Physics::Raycast(HighPoint() + move, down, hit, cap->height(), _blockMask | _moveMask,
                         QueryTriggerInteraction::Collide, own)) {
      const engine::Collider* c = hit.collider.get();
      // Only the first surface below decides; layer 8, for example, tests bit 256 of the mask.
      if (c && ((_blockMask >> (c->gameObject()->layer() & 31)) & 1)) move = Vector3(0.f);
    }
  }

  bool grounded = false;
  if (IsClimbing) {
    if (wasGrounded) OnAirborn.Raise();
  } else if (Physics::SphereCast(SlopePoint() + move, r, down, hit, r + _slopeHeight, WorldMask(),
                                 QueryTriggerInteraction::Ignore, own)) {
    // On flat ground the distance equals the slope height and this is zero; with a height of 0.4,
    // a step 0.1 higher gives 0.4 - 0.3 = 0.1 upward.
    Gravity = up * (_slopeHeight - hit.distance);
    grounded = true;
  } else {
    Gravity += Physics::gravity() * t * _gravityFactor * GRAVITY_MODIFIER;
    // Looks as far as this step's fall, so a fast drop lands on the ground instead of passing
    // through it.
    if (Physics::SphereCast(LowPoint() + move, r, down, hit, -Gravity.y + OBSTACLE_SAFE_DISTANCE, WorldMask(),
                            QueryTriggerInteraction::Ignore, own)) {
      Gravity = down * hit.distance;
      grounded = true;
    } else if (wasGrounded) {
      if (_jumpOnAirborn) {
        Gravity += up * _jumpForce * t;
        LastJumpPoint = transform()->position();
      }
      OnAirborn.Raise();
    }
  }
  // Events go out before IsGrounded is stored, so their listeners still read the previous step's
  // value.
  if (grounded && !wasGrounded) {
    LastLandPoint = transform()->position();
    OnGrounded.Raise();
  }
  if (wasClimbing && !IsClimbing) OnEndClimbing.Raise();
  if (!wasClimbing && IsClimbing) OnStartClimbing.Raise();

  IsGrounded = grounded;
  Velocity = move + Gravity;
  // Cleared after Velocity took it, so a slope correction acts once and the next fall starts from
  // zero.
  if (grounded) Gravity = Vector3(0.f);
  rb->MovePosition(rb->position() + Velocity);

  // At speed 5 and a step of 0.02, full is 0.1, so a move of 0.05 reads as 0.5; zero speed reads
  // as 0.
  const float full = _moveSpeed * t;
  Vector3 flat = Velocity;
  flat.y = 0.f;
  MoveSpeedPercent_ = full > 0.f ? engine::Mathf::Clamp01(Vec::Magnitude(Velocity) / full) : 0.f;
  FlatMoveSpeedPercent_ = full > 0.f ? engine::Mathf::Clamp01(Vec::Magnitude(flat) / full) : 0.f;
  OnMoveDone.Raise();
}

}  // namespace Gravelmarch
