#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace CorvalleTools::Menus {

// Spins its transform about a local axis, per physics step, per frame or per real frame.
class AutoRotator : public engine::Behaviour {
  GM_OBJECT(AutoRotator, engine::Behaviour)
 public:
  enum class Modes { FixedTime = 0, Time = 1, UnscaledTime = 2 };
  Modes _mode = Modes::FixedTime;
  engine::Vector3 _axis{0.f, 0.f, 1.f};
  float _angularSpeed = 60.f;  // degrees per second
  bool _invert = false;
  // Clearing it from outside ends the spin at its next step.
  bool IsRotating = false;

  void OnEnable() override { Play(); }
  void Play();
  void Stop();

 private:
  engine::Routine Rotating(Modes mode);
  engine::RoutineHandle rotator_;
};

}  // namespace CorvalleTools::Menus
