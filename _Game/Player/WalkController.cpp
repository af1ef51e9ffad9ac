/*
 * Builds one displacement per physics step and hands it to the rigid body. The order matters: the
 * wall result fixes where the ground is probed, and the ground result fixes where blocking ground
 * is probed. MoveVelocity_, Push_ and BlockPush_ carry over between steps and change gradually,
 * while FullVelocity_ is rebuilt each time. Listeners get Grounded and Airborn in the middle of a
 * step, before the body moves, and MoveDone at its end.
 */
#include "_Game/Player/WalkController.h"

#include <algorithm>

#include "_Game/Player/CapsulePoints.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"

namespace Gravelmarch {

using engine::Vector3;
namespace Vec = engine::Vec;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

GM_REGISTER(WalkController, "Gravelmarch.WalkController") {
  t.Field("_walkMask", &WalkController::_walkMask);
  t.Field("_acceleration", &WalkController::_acceleration);
  t.Field("_maxSpeed", &WalkController::_maxSpeed);
  t.Field("_gravity", &WalkController::_gravity);
  t.Field("_push", &WalkController::_push);
  t.Field("_slopeHeight", &WalkController::_slopeHeight);
  t.Field("_blockMask", &WalkController::_blockMask);
  t.Field("CanMove", &WalkController::CanMove);
}

engine::CapsuleCollider* WalkController::capsule() {
  if (!capsule_) capsule_ = GetComponent<engine::CapsuleCollider>();
  return capsule_.get();
}

engine::Rigidbody* WalkController::body() {
  if (!body_) body_ = GetComponent<engine::Rigidbody>();
  return body_.get();
}

engine::Transform* WalkController::reference() { return CachedMoveReference(reference_); }

engine::Transform* WalkController::utility() {
  // Created on the first wall hit and then reused to turn a wall's normal into a sideways axis.
  if (!utility_) {
    engine::GameObject* go =
        engine::GameObject::Create(std::string(UTILITY_TRANSFORM_NAME) + " " + gameObject()->name(), transform());
    go->transform()->SetLocalPosition(Vector3(0.f));
    go->transform()->SetLocalRotation(engine::QuaternionIdentity());
    utility_ = go->transform();
  }
  return utility_.get();
}

Vector3 WalkController::HighPoint() { return CapsuleEndCentre(*transform(), capsule(), 1.f); }

Vector3 WalkController::LowPoint() { return CapsuleEndCentre(*transform(), capsule(), -1.f); }

void WalkController::SetIsEnabled(bool value) {
  if (value == IsEnabled_) return;
  IsEnabled_ = value;
  // Zeroed on both switches, so that walking starts again from rest.
  MoveVelocity_ = InputDirection_ = FullVelocity_ = Vector3(0.f);
  WalkSpeedPercent_ = 0.f;
}

void WalkController::Land() {
  // Grounded is raised only on the change from air to ground, though this is called on every step
  // with ground below.
  if (IsGrounded_) return;
  IsGrounded_ = true;
  Grounded.Raise();
}

void WalkController::FixedUpdate() {
  // Comes before the enabled check, so stored input is dropped even while the walk is disabled. An
  // enabled walker then slows down at its acceleration.
  if (!CanMove) input_ = engine::Vector2(0.f);
  if (!IsEnabled_) return;
  engine::CapsuleCollider* cap = capsule();
  engine::Rigidbody* rb = body();
  if (!cap || !rb) return;

  const float t = engine::Time::fixedDeltaTime();
  const float r = cap->radius();
  const Vector3 up(0.f, 1.f, 0.f), down(0.f, -1.f, 0.f);
  const engine::Collider* own[] = {cap};
  RaycastHit hit;

  const engine::Transform* ref = reference();
  const Vector3 right = ref ? ref->right() : Vector3(1.f, 0.f, 0.f);
  const Vector3 forward = ref ? ref->forward() : Vector3(0.f, 0.f, 1.f);
  InputDirection_ = right * input_.x + forward * input_.y;
  const Vector3 inputDir = Vec::SafeNormalize(InputDirection_);

  // Lengths are per step: with _maxSpeed 5 and a step of 0.02, full input aims at 0.1 units.
  Vector3 move = Vec::MoveTowards(MoveVelocity_, InputDirection_ * _maxSpeed * t, _acceleration * t);
  // The gap kept to a wall is a tenth of the move: 0.01 for a move of 0.1, and never under 0.001.
  const float skin = std::max(Vec::Magnitude(move) * OBSTACLE_SAFE_DISTANCE, MIN_OBSTACLE_DISTANCE);
  const Vector3 high = HighPoint(), slope = SlopePoint(), low = LowPoint();

  // Wall: the capsule raised by the step height, so lower steps do not stop the walk.
  if (Physics::CapsuleCast(slope, high, r, move, hit, Vec::Magnitude(move), _walkMask, QueryTriggerInteraction::Ignore,
                           own)) {
    // Stops short of the wall by the skin: a hit at 0.05 with a skin of 0.01 leaves 0.04. A hit
    // closer than the skin gives a negative length and backs the walker off.
    move = Vec::SafeNormalize(move) * (hit.distance - skin);
    engine::Transform* u = utility();
    u->SetRotation(engine::Quat::LookRotation(hit.normal));
    wall_ = hit.collider;
    // Scales the slide by how obliquely the input meets the wall: head-on gives 0, 45 degrees
    // about 0.29, and parallel 1.
    const float k = engine::Mathf::Clamp01(1.f + Vec::Dot(inputDir, hit.normal));
    Vector3 side = u->right();
    // The axis can point either way along the wall, so it is flipped to the side the input leans
    // to.
    if (Vec::Dot(side, inputDir) < 0.f) side = -side;
    Push_ = Vec::MoveTowards(Push_, side * k * _maxSpeed * _push * t, _acceleration * t);
    // The wall already touched is left out, so only another obstacle, as in a corner, makes the
    // slide fade.
    const engine::Collider* ownAndWall[] = {cap, hit.collider.get()};
    const Vector3 slide = move + Push_;
    RaycastHit slideHit;
    if (Physics::CapsuleCast(slope, high, r, slide, slideHit, Vec::Magnitude(slide), _walkMask,
                             QueryTriggerInteraction::Ignore, ownAndWall))
      Push_ = Vec::MoveTowards(Push_, Vector3(0.f), _acceleration * t * PUSH_DECELERATION);
  } else {
    Push_ = Vec::MoveTowards(Push_, Vector3(0.f), _acceleration * t * PUSH_DECELERATION);
    wall_.Reset();
  }
  MoveVelocity_ = FullVelocity_ = move + Push_;

  // Ground: step up onto what is higher, snap down to what is a little lower, else fall.
  if (Physics::SphereCast(slope + FullVelocity_, r, down, hit, r + _slopeHeight, _walkMask,
                          QueryTriggerInteraction::Ignore, own)) {
    // The cast starts _slopeHeight above the feet. With 0.5, a hit at 0.3 lifts the walker by 0.2,
    // and one at 0.7 lowers it by 0.2.
    Gravity_ = up * (_slopeHeight - hit.distance);
    Land();
  } else {
    // Gravity_ is a displacement per step that grows while falling, hence the step time squared.
    Gravity_ += Physics::gravity() * t * t * _gravity;
    const float fall = -Gravity_.y;
    // Sweeps just the distance about to be fallen, so a fast fall ends on the ground and does not
    // pass through it.
    if (fall > 0.f && Physics::SphereCast(low + FullVelocity_, r, down, hit, fall, _walkMask,
                                          QueryTriggerInteraction::Ignore, own)) {
      Gravity_ = down * hit.distance;
      Land();
    } else if (IsGrounded_) {
      IsGrounded_ = false;
      Airborn.Raise();
    }
  }
  FullVelocity_ += Gravity_;

  // Blocking ground pushes back against the direction of travel.
  if (Physics::SphereCast(slope + FullVelocity_, r, down, hit, r + _slopeHeight, _blockMask,
                          QueryTriggerInteraction::Collide, own)) {
    BlockPush_ = Vec::MoveTowards(
        BlockPush_, BlockPush_ - Vec::SafeNormalize(FullVelocity_) * (t * _acceleration * BLOCK_WALK_ACCELERATION),
        _maxSpeed * t * BLOCK_MAX_SPEED_FACTOR);
  } else {
    BlockPush_ = Vec::MoveTowards(BlockPush_, Vector3(0.f), t * _acceleration * BLOCK_WALK_DECELERATION);
  }
  FullVelocity_ += BlockPush_;
  // Also added here so that the next step's acceleration starts from the pushed velocity.
  MoveVelocity_ += BlockPush_;

  rb->MovePosition(rb->position() + FullVelocity_);
  // Clears the step or landing offset, which would otherwise count as speed in the next fall.
  if (IsGrounded_) Gravity_ = Vector3(0.f);
  // A max speed or step time of zero has no full speed to compare with.
  const float full = _maxSpeed * t;
  // MoveVelocity_ leaves out Gravity_, so falling does not count as walking.
  WalkSpeedPercent_ = full > 0.f ? engine::Mathf::Clamp01(Vec::Magnitude(MoveVelocity_) / full) : 0.f;
  // Raised last, so listeners read this step's finished velocity and speed share.
  MoveDone.Raise();
}

}  // namespace Gravelmarch
