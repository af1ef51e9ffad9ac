#pragma once
#include "core/Pool.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace CorvalleTools::Core {

// Gives its own object back to the pool `_lifetime` seconds of scaled time after each
// activation; enabling it again restarts the count.
class Lifetime : public engine::Behaviour {
  GM_OBJECT(Lifetime, engine::Behaviour)
 public:
  float _lifetime = 1.f;

  void OnEnable() override;
  void OnDisable() override;

  // Pool::Instance, looked up on first use and kept.
  Pool* pool();

 private:
  engine::Routine Countdown();

  engine::Ref<Pool> m_pool;
  engine::RoutineHandle _lifetimer;
};

}  // namespace CorvalleTools::Core
