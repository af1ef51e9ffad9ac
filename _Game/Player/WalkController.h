#pragma once
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Gravelmarch {

// The player's walk: once per physics step the stored joystick input becomes a displacement
// along the move reference's axes, slides along walls, steps over and snaps to low ground,
// falls with scaled gravity, is pushed back off blocking ground, and moves the rigid body.
// Its casts look through its own capsule rather than switching it off.
class WalkController : public engine::Behaviour {
  GM_OBJECT(WalkController, engine::Behaviour)
 public:
  static constexpr float OBSTACLE_SAFE_DISTANCE = 0.1f;
  static constexpr float MIN_OBSTACLE_DISTANCE = 0.001f;
  static constexpr float PUSH_DECELERATION = 0.5f;
  static constexpr float BLOCK_WALK_ACCELERATION = 0.05f;
  static constexpr float BLOCK_WALK_DECELERATION = 0.05f;
  static constexpr float BLOCK_MAX_SPEED_FACTOR = 1.f;
  static constexpr const char* UTILITY_TRANSFORM_NAME = "Utility Transform";

  // Move
  int _walkMask = 0;  // layer mask
  float _acceleration = 1.f;
  float _maxSpeed = 1.f;  // world units per second
  float _gravity = 1.f;
  float _push = 1.f;
  float _slopeHeight = 0.5f;
  int _blockMask = 0;  // layer mask

  bool CanMove = true;

  bool IsEnabled() const { return IsEnabled_; }
  void SetIsEnabled(bool value);
  void Move(engine::Vector2 input) { input_ = input; }
  void SetMoveSpeed(float speed) { _maxSpeed = speed; }

  engine::Vector2 StoredInput() const { return input_; }
  engine::Vector3 InputDirection() const { return InputDirection_; }
  // World units per step.
  engine::Vector3 MoveVelocity() const { return MoveVelocity_; }
  engine::Vector3 FullVelocity() const { return FullVelocity_; }
  engine::Vector3 Push() const { return Push_; }
  engine::Vector3 Gravity() const { return Gravity_; }
  engine::Vector3 BlockPush() const { return BlockPush_; }
  float WalkSpeedPercent() const { return WalkSpeedPercent_; }
  bool IsGrounded() const { return IsGrounded_; }
  engine::Collider* SlidingWall() const { return wall_.get(); }
  engine::Transform* UtilityTransform() const { return utility_.get(); }

  engine::Vector3 HighPoint();
  engine::Vector3 LowPoint();
  engine::Vector3 SlopePoint() { return LowPoint() + engine::Vector3(0.f, _slopeHeight, 0.f); }

  engine::Event<> Grounded, Airborn, MoveDone;

  void FixedUpdate() override;

 private:
  engine::CapsuleCollider* capsule();
  engine::Rigidbody* body();
  engine::Transform* reference();
  engine::Transform* utility();
  void Land();

  bool IsEnabled_ = false;
  engine::Vector2 input_{0.f};
  engine::Vector3 InputDirection_{0.f}, MoveVelocity_{0.f}, FullVelocity_{0.f};
  engine::Vector3 Push_{0.f}, Gravity_{0.f}, BlockPush_{0.f};
  float WalkSpeedPercent_ = 0.f;
  bool IsGrounded_ = true;
  engine::Ref<engine::Collider> wall_;
  engine::Ref<engine::Transform> utility_;
  engine::Ref<engine::CapsuleCollider> capsule_;
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<engine::Transform> reference_;
};

}  // namespace Gravelmarch
