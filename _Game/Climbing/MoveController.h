#pragma once
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Gravelmarch {

// A character controller of the walk's family that also climbs walls of a climb layer, slides
// along ordinary walls with a building speed, stops on blocking ground, takes fading outside
// pushes and hops off edges. Its casts look through its own capsule.
class MoveController : public engine::Behaviour {
  GM_OBJECT(MoveController, engine::Behaviour)
 public:
  static constexpr float PUSH_ACCELERATION = 0.01f;
  static constexpr float OBSTACLE_SAFE_DISTANCE = 0.01f;
  static constexpr float GRAVITY_MODIFIER = 0.1f;
  static constexpr float EXTERNAL_FORCE_FACTOR = 0.65f;
  static constexpr float EXTERNAL_FORCE_DAMP = 0.025f;

  // Move
  int _moveMask = 0;  // layer masks
  float _moveSpeed = 1.f;
  float _slopeHeight = 0.4f;
  float _gravityFactor = 1.f;
  float _pushFactor = 1.f;
  float _pushSpeed = 0.f;
  int _blockMask = 0;
  // Climb
  int _climbMask = 0;
  float _climbSpeed = 1.f;
  float _climbSlopeHeight = 0.25f;
  // Jump
  bool _jumpOnAirborn = true;
  float _jumpForce = 1.f;

  bool CanMove = true;
  engine::Vector3 InputDirection{0.f};
  engine::Vector3 Velocity{0.f};
  engine::Vector3 Gravity{0.f};
  engine::Vector3 ExternalForces{0.f};
  bool IsGrounded = true;
  bool IsClimbing = false;
  engine::Vector3 LastJumpPoint{0.f}, LastLandPoint{0.f};

  engine::Event<> OnAirborn, OnGrounded, OnStartClimbing, OnEndClimbing, OnMoveDone;

  void Move(engine::Vector2 input) { input_ = input; }
  void SetSpeed(float speed) { _moveSpeed = speed; }
  void AddExternalForce(engine::Vector3 force) { ExternalForces += force * EXTERNAL_FORCE_FACTOR; }
  bool IsEnabled() const { return IsEnabled_; }
  void SetIsEnabled(bool value);
  engine::CapsuleCollider* Collider();
  engine::Rigidbody* PhysicsBody();
  engine::Vector3 ClimbNormal() const { return ClimbNormal_; }
  float MoveSpeedPercent() const { return MoveSpeedPercent_; }
  float FlatMoveSpeedPercent() const { return FlatMoveSpeedPercent_; }
  // Walls and ground: the move and climb layers together.
  int WorldMask() const { return _moveMask | _climbMask; }

  engine::Vector3 HighPoint();
  engine::Vector3 LowPoint();
  engine::Vector3 SlopePoint() { return LowPoint() + engine::Vector3(0.f, _slopeHeight, 0.f); }
  engine::Vector3 ClimbPoint() { return LowPoint() + engine::Vector3(0.f, _climbSlopeHeight, 0.f); }

  void FixedUpdate() override;

 private:
  engine::Transform* reference();
  engine::Transform* utility();
  engine::Vector3 Walls(engine::Vector3 move, const engine::Collider* const* own);

  bool IsEnabled_ = true;
  engine::Vector2 input_{0.f};
  engine::Vector3 ClimbNormal_{0.f};
  float MoveSpeedPercent_ = 0.f, FlatMoveSpeedPercent_ = 0.f;
  bool pushedLeft_ = false, pushedRight_ = false;
  engine::Ref<engine::CapsuleCollider> capsule_;
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<engine::Transform> reference_;
  engine::Ref<engine::Transform> utility_;
};

}  // namespace Gravelmarch
