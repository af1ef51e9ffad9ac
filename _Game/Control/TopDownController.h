#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Control {

// A top-down character on a kinematic body and a trigger capsule: a caller runs Movement once
// per physics step. It moves by its own casts, is carried by the platform it stands on, climbs
// walls of the climb layer, falls, jumps on request or off edges, and can be pushed and stunned.
class TopDownController : public engine::Behaviour {
  GM_OBJECT(TopDownController, engine::Behaviour)
 public:
  static constexpr float GRAVITY = 9.81f;
  static constexpr float GRAVITY_FACTOR = 0.05f;
  static constexpr float OBSTACLE_DISTANCE = 0.0001f;
  static constexpr float SAFETY_DISTANCE = 0.01f;
  static constexpr int FRAMES_TO_AUTO_JUMP = 3;
  static constexpr const char* UTILITY_NAME = "Utility";
  static constexpr const char* MOVE_REFERENCE_NAME = "MoveReference";
  static constexpr int kDefaultClimbLayer = 20;
  static constexpr int kDefaultSmallObjectsLayer = 21;

  // Move
  float _speed = 1.f;
  // World
  float _gravityFactor = 1.f;
  int _world = 1 << 0;  // layer masks
  int _smallObjects = 1 << kDefaultSmallObjectsLayer;
  std::vector<engine::Ref<engine::Collider>> _moveIgnoreColliders;
  // Slope
  float _slopeHeight = 0.5f;
  // Rotation
  float _rotationDynamic = 10.f;
  // Climb
  int _layerClimb = 1 << kDefaultClimbLayer;
  float _climbSpeedFactor = 0.5f;
  // System
  float _systemFriction = 0.75f;
  float _maxSystemMagnitude = 1.f;
  // Jump
  bool _autoJumpOnEdges = false;
  float _minHeightToAutoJump = 1.f;
  float _jumpForce = 5.f;
  // External Force
  engine::AnimationCurve _forceDamp, _stunDamp;

  bool IsGrounded = true;
  bool IsClimbing = false;
  bool IsJumping = false;
  engine::Vector3 MoveForce{0.f}, GravityForce{0.f}, SystemForce{0.f}, ExternalForce{0.f};
  float MoveSpeedPercent = 0.f;

  engine::Event<> OnControllerEnabled, OnControllerDisabled, OnStartJump, OnLanding, OnStartFalling;

  bool IsEnabled() const { return IsEnabled_; }
  void SetIsEnabled(bool value);
  bool IsStunned() const { return stunned_; }
  float StunValue() const { return stunValue_; }

  void Movement(engine::Vector2 input);
  void Jump();
  void SetForce(engine::Vector3 force, float dampenTime, bool stun = true);

  void Awake() override;

 private:
  engine::Transform* reference();
  engine::Transform* utility();
  engine::Routine ForceDampening(engine::Vector3 force, float dampenTime);
  void Land(bool wasGrounded);
  bool OnClimbLayer(const engine::Collider* c) const;

  bool IsEnabled_ = true;
  bool stunned_ = false;
  float stunValue_ = 0.f;
  bool jumpRequested_ = false;
  int autoJumpFrames_ = 0;
  engine::Ref<engine::Collider> platform_;
  engine::Vector3 platformLast_{0.f};
  engine::RoutineHandle push_;
  engine::Ref<engine::Rigidbody> body_;
  engine::Ref<engine::CapsuleCollider> capsule_;
  engine::Ref<engine::Transform> reference_, utility_;
  std::vector<const engine::Collider*> ignore_;
};

}  // namespace Control
