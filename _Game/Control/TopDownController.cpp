/*
 * Moves a kinematic capsule by its own casts instead of by physics forces. Movement does the work
 * of one fixed step: it tests the way ahead, then the ground, then the platform below, and adds up
 * four displacements, MoveForce, GravityForce, SystemForce and ExternalForce, into a single
 * MovePosition. Movement treats all four as distances per step, not speeds. Jump and SetForce move
 * nothing themselves; they leave state that the next step picks up. Awake must have found the
 * rigidbody and capsule, or Movement returns without doing anything.
 */
#include "_Game/Control/TopDownController.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/SerialMath.h"
#include "engine/runtime/Time.h"

namespace Control {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
namespace Vec = engine::Vec;

GM_REGISTER(TopDownController, "Control.TopDownController") {
  t.Field("_speed", &TopDownController::_speed);
  t.Field("_gravityFactor", &TopDownController::_gravityFactor);
  t.Field("_world", &TopDownController::_world);
  t.Field("_smallObjects", &TopDownController::_smallObjects);
  t.Field("_moveIgnoreColliders", &TopDownController::_moveIgnoreColliders);
  t.Field("_slopeHeight", &TopDownController::_slopeHeight);
  t.Field("_rotationDynamic", &TopDownController::_rotationDynamic);
  t.Field("_layerClimb", &TopDownController::_layerClimb);
  t.Field("_climbSpeedFactor", &TopDownController::_climbSpeedFactor);
  t.Field("_systemFriction", &TopDownController::_systemFriction);
  t.Field("_maxSystemMagnitude", &TopDownController::_maxSystemMagnitude);
  t.Field("_autoJumpOnEdges", &TopDownController::_autoJumpOnEdges);
  t.Field("_minHeightToAutoJump", &TopDownController::_minHeightToAutoJump);
  t.Field("_jumpForce", &TopDownController::_jumpForce);
  t.Field("_forceDamp", &TopDownController::_forceDamp);
  t.Field("_stunDamp", &TopDownController::_stunDamp);
}

void TopDownController::Awake() {
  body_ = GetComponent<engine::Rigidbody>();
  capsule_ = GetComponent<engine::CapsuleCollider>();
  if (engine::Rigidbody* rb = body_.get()) {
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    rb->SetFreezeRotation(true);
  }
  if (engine::CapsuleCollider* c = capsule_.get()) c->SetIsTrigger(true);
}

engine::Transform* TopDownController::reference() {
  if (!reference_) reference_ = engine::GameObject::Create(MOVE_REFERENCE_NAME)->transform();
  return reference_.get();
}

engine::Transform* TopDownController::utility() {
  if (!utility_) utility_ = engine::GameObject::Create(UTILITY_NAME)->transform();
  return utility_.get();
}

void TopDownController::SetIsEnabled(bool value) {
  const bool changed = value != IsEnabled_;
  IsEnabled_ = value;
  if (!changed) return;
  if (value) OnControllerEnabled.Raise();
  else OnControllerDisabled.Raise();
}

void TopDownController::Jump() {
  jumpRequested_ = true;
  GravityForce += Vector3(0.f, _jumpForce, 0.f);
}

void TopDownController::SetForce(Vector3 force, float dampenTime, bool stun) {
  if (push_) StopRoutine(push_);
  stunned_ = stun;
  stunValue_ = 1.f;
  // Scaled to one step here: a force of 10 at a step of 0.02 becomes 0.2.
  push_ = StartRoutine(ForceDampening(force * engine::Time::fixedDeltaTime(), dampenTime));
}

engine::Routine TopDownController::ForceDampening(Vector3 force, float dampenTime) {
  ExternalForce = force;
  const float start = engine::Time::time();
  // Climbing clears stunned_, which ends the push early. A dampenTime of 0 never enters the loop,
  // so the division below is reached only with a positive time.
  while (stunned_ && engine::Time::time() < start + dampenTime) {
    const float k = (engine::Time::time() - start) / dampenTime;
    ExternalForce = force * _forceDamp.Evaluate(k);
    stunValue_ = _stunDamp.Evaluate(k);
    co_await engine::WaitForFixedUpdate{};
  }
  ExternalForce = Vector3(0.f);
  stunned_ = false;
  stunValue_ = 0.f;
}

bool TopDownController::OnClimbLayer(const engine::Collider* c) const {
  // Compares a single layer bit with the whole mask, so _layerClimb must hold exactly one layer:
  // layer 8 matches 256 and nothing else.
  return c && (1 << (c->gameObject()->layer() & 31)) == _layerClimb;
}

void TopDownController::Land(bool wasGrounded) {
  IsGrounded = true;
  if (!wasGrounded) OnLanding.Raise();
}

void TopDownController::Movement(engine::Vector2 input) {
  engine::Rigidbody* rb = body_.get();
  engine::CapsuleCollider* cap = capsule_.get();
  if (!rb || !cap) return;
  if (!IsEnabled_) input = engine::Vector2(0.f);
  const float t = engine::Time::fixedDeltaTime();
  const Vector3 up(0.f, 1.f, 0.f), down(0.f, -1.f, 0.f);
  const Vector3 p = transform()->position();
  const float h = cap->height(), r = cap->radius();
  const Vector3 forward = transform()->forward();

  const engine::Transform* ref = reference();
  Vector3 dir = ref->forward() * input.x - ref->right() * input.y;
  dir.y = 0.f;
  const Vector3 dirN = Vec::SafeNormalize(dir);
  // The direction has unit length and the stronger axis sets the pace, so a diagonal input of (1,
  // 1) is no faster than (1, 0).
  Vector3 move = dirN * _speed * std::max(std::fabs(input.x), std::fabs(input.y)) * t;
  if (stunned_) move *= 1.f - stunValue_;

  // The character's own colliders are looked through rather than switched off.
  ignore_.clear();
  ignore_.push_back(cap);
  for (const auto& c : _moveIgnoreColliders)
    if (c) ignore_.push_back(c.get());
  const engine::IgnoredColliders ignore(ignore_);
  // Small objects do not block the way, yet the ground tests below use all of _world, so the
  // character can still stand on those it includes.
  const int solid = _world & ~_smallObjects;
  engine::Collider* candidate = platform_.get();
  bool blocked = false;
  RaycastHit hit;

  Vector3 along = move + SystemForce + ExternalForce;
  if (along == Vector3(0.f)) along = forward * OBSTACLE_DISTANCE;
  // The capsule's lower end starts _slopeHeight above the feet, so a lower step passes beneath it
  // and is climbed by the lift in the next branch.
  if (Physics::CapsuleCast(p + up * (_slopeHeight + r), p + up * (h - r), r, along, hit, Vec::Magnitude(along), solid,
                           QueryTriggerInteraction::Ignore, ignore)) {
    if (OnClimbLayer(hit.collider.get())) {
      IsClimbing = true;
      const bool wasGrounded = IsGrounded;
      move *= _climbSpeedFactor;
      engine::Transform* u = utility();
      u->SetRotation(engine::Quat::LookRotation(hit.normal));
      // The helper faces along the wall normal, so its up axis runs up the wall: a level step of
      // 0.05 turns into 0.05 upwards on a vertical wall.
      move = u->up() * Vec::Magnitude(Vec::ProjectOnPlane(move, u->up()));
      candidate = hit.collider.get();
      Land(wasGrounded);
      if (stunned_) {
        stunned_ = false;
        ExternalForce = Vector3(0.f);
      }
    } else {
      move = dirN * -OBSTACLE_DISTANCE;
      IsClimbing = false;
      blocked = true;
    }
  } else if (Physics::SphereCast(p + up * (h - r) + move + SystemForce + ExternalForce, r, down, hit, h - 2.f * r,
                                 solid, QueryTriggerInteraction::Ignore, ignore)) {
    // With h 2 and r 0.5 the cast reaches 1; a hit at 0.8 means ground 0.2 above the feet, and the
    // step rises by that less SAFETY_DISTANCE, leaving the surface within reach of the ground test
    // below.
    move += up * (h - 2.f * r - hit.distance - SAFETY_DISTANCE);
    Land(IsGrounded);
    GravityForce = Vector3(0.f);
    IsClimbing = IsClimbing && OnClimbLayer(hit.collider.get());
  } else {
    IsClimbing = Physics::Raycast(p + up * r, forward, hit, 2.f * r, _layerClimb, QueryTriggerInteraction::Ignore, ignore);
  }

  MoveForce = move;
  const float full = _speed * t;
  MoveSpeedPercent = full > 0.f ? Vec::Magnitude(move) / full : 0.f;

  const Vector3 carried = MoveForce + SystemForce + ExternalForce;
  // Read after the tests above, which may already have landed the character, so one landing is not
  // announced twice.
  const bool groundedBefore = IsGrounded;
  // Comes before the ground test, which would still find the floor and zero the jump.
  if (jumpRequested_) {
    jumpRequested_ = false;
    GravityForce = up * _jumpForce * t;
    IsGrounded = false;
    IsJumping = true;
    OnStartJump.Raise();
  } else if (IsClimbing) {
    GravityForce = Vector3(0.f);
    IsJumping = false;
  } else if (Physics::SphereCast(p + up * (h - r) + carried, r, down, hit, h - 2.f * r, _world,
                                 QueryTriggerInteraction::UseGlobal, ignore)) {
    Land(groundedBefore);
    IsJumping = false;
    GravityForce = Vector3(0.f);
    candidate = hit.collider.get();
    autoJumpFrames_ = 0;
  } else {
    candidate = nullptr;
    IsGrounded = false;
    GravityForce += down * GRAVITY * t * GRAVITY_FACTOR * _gravityFactor;
    // Looks ahead by this step's fall: falling 0.3 with ground 0.12 below, the character drops
    // 0.12 and lands instead of passing through.
    if (Physics::SphereCast(p + up * r + carried, r, down, hit, std::fabs(GravityForce.y), _world,
                            QueryTriggerInteraction::UseGlobal, ignore)) {
      GravityForce = down * hit.distance;
      IsJumping = false;
      // Resting exactly at the ground test's reach lands here each step: only a change is a landing.
      Land(groundedBefore);
      autoJumpFrames_ = 0;
    }
    if (_autoJumpOnEdges) {
      // Counts the steps since the ground was lost, already standing at 2 after the first one; the
      // probe runs once, when FRAMES_TO_AUTO_JUMP is reached.
      if (groundedBefore && !IsGrounded) autoJumpFrames_ = 1;
      if (autoJumpFrames_ >= 1 && !IsGrounded && ++autoJumpFrames_ == FRAMES_TO_AUTO_JUMP) {
        RaycastHit probe;
        if (!Physics::Raycast(p + forward * r + up * r, down, probe, r + _minHeightToAutoJump, _world,
                              QueryTriggerInteraction::UseGlobal, ignore)) {
          GravityForce = up * _jumpForce * t;
          IsJumping = true;
          OnStartJump.Raise();
        }
        autoJumpFrames_ = 0;
      }
    }
  }

  // The platform stood on carries the character, taken over at the friction's rate.
  if (!candidate) {
    SystemForce = Vector3(0.f);
  } else if (candidate != platform_.get()) {
    // A new platform starts with no carry, since there is no earlier position of it to compare
    // with.
    SystemForce = Vector3(0.f);
    platform_ = candidate;
    platformLast_ = candidate->transform()->position();
  } else {
    const Vector3 now = candidate->transform()->position();
    // At a friction of 0.25 on a platform moving 0.04 a step, the carry goes 0.01, 0.0175 and so
    // on towards 0.04.
    SystemForce += ((now - platformLast_) - SystemForce) * engine::Mathf::Clamp01(_systemFriction);
    SystemForce = Vec::ClampMagnitude(SystemForce, _maxSystemMagnitude);
    const engine::Rigidbody* carrier = candidate->attachedRigidbody();
    if (carrier && (1 << (carrier->gameObject()->layer() & 31)) == _smallObjects) SystemForce = Vector3(0.f);
    platformLast_ = now;
  }

  Vector3 look = IsClimbing ? dirN : GravityForce + MoveForce;
  if (!IsClimbing) look.y = 0.f;
  // While blocked the move points backwards, and turning to it would swing the character away from
  // the obstacle.
  if (Vec::SqrMagnitude(look) > 1e-12f && !blocked)
    rb->MoveRotation(engine::Quat::Slerp(rb->rotation(), engine::Quat::LookRotation(Vec::SafeNormalize(look)),
                                         _rotationDynamic * t));

  const Vector3 total = GravityForce + MoveForce + SystemForce + ExternalForce;
  if (total != Vector3(0.f)) rb->MovePosition(p + total);
}

}  // namespace Control
