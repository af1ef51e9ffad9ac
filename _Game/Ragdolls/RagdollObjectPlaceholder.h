#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace Gravelmarch {

// A pooled debris piece: pushed off on enable, shrinks away and goes back to the pool.
class RagdollObjectPlaceholder : public engine::Behaviour {
  GM_OBJECT(RagdollObjectPlaceholder, engine::Behaviour)
 public:
  static constexpr float SCALE_OUT_TIME = 0.5f;
  static constexpr float FORCE_FACTOR = 100.f;

  float _lifetime = 10.f;
  bool _useScaleOut = true;
  engine::AnimationCurve _scaleOutCurve;
  bool _addForce = false;
  float _force = 1.f;
  engine::Vector3 _bonusForce{0.f, 1.f, 0.f};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Life();

  engine::Vector3 scale_{1.f};
  engine::RoutineHandle life_;
};

}  // namespace Gravelmarch
