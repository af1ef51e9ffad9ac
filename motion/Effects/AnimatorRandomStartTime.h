#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Animator.h"

namespace QxTools {

// Puts copies of one animated object out of step: each ramps its animator's speed from 0
// to 1 over its own random 0 to 2 s.
class AnimatorRandomStartTime : public engine::Behaviour {
  GM_OBJECT(AnimatorRandomStartTime, engine::Behaviour)
 public:
  static constexpr float PAUSED = 0.f;
  static constexpr float NORMAL_SPEED = 1.f;

  engine::Animator* Animator();
  void DelayNow();

  void OnEnable() override { DelayNow(); }

 private:
  engine::Routine Delaying();
  engine::Ref<engine::Animator> m_animator;
  engine::RoutineHandle _delayer;
};

}  // namespace QxTools
