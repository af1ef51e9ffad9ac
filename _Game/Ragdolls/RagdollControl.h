#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Gravelmarch {

class RagdollObject;

// A rig of kinematic bodies that falls as a ragdoll, is blown apart by an explosion, and can
// sink and shrink away. Disabling it puts the rig back in its pose, so a pooled one is reused.
class RagdollControl : public engine::Behaviour {
  GM_OBJECT(RagdollControl, engine::Behaviour)
 public:
  static constexpr float FORCE_MULTIPLIER = 80.f;
  static constexpr float DISAPPEAR_DELAY = 3.f;
  static constexpr float DISAPPEAR_DURATION = 5.f;
  static constexpr float DISAPPEAR_SHIFT_DOWN = 2.f;
  static constexpr float kPartLifetime = 8.f;
  static constexpr float kExplosionRadius = 5.f;

  struct TransformInfo {
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 localPosition{0.f};
    engine::Quaternion localRotation{1.f, 0.f, 0.f, 0.f};
    void Save();
    void Reset();
  };

  bool _useGravity = true;
  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
  engine::Vector2 _randomForce{0.f, 1.f};      // min, max
  engine::Vector2 _randomJumpForce{0.f, 1.f};  // min, max
  bool _autoDisappear = false;
  engine::AnimationCurve _disappearScaleCurve, _disappearShiftCurve;
  std::vector<engine::Ref<RagdollObject>> _ragdollObjects;

  engine::Event<> OnEndDisappear;

  void ActivateRagdoll();
  void AddForce(float force, engine::Vector3 atPoint);
  void Disappear(float delay);
  bool IsDisappearing() const { return disappearing_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Disappearing(float delay);

  std::vector<engine::Ref<engine::Collider>> colliders_;
  std::vector<TransformInfo> saved_;
  bool disappearing_ = false;
};

}  // namespace Gravelmarch
