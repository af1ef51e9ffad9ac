#pragma once
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"
#include "motion/Curve/Curves.h"

namespace Curve {

// The refresh-mode plumbing the curve components share: which frame hook checks for a
// change, and the routine of the delay mode.
class CurveRefresh {
 public:
  // Whether the frame hook (`physicsStep` or the per-frame one) is the mode's check.
  static bool ChecksNow(Curves::ERefreshMode mode, bool physicsStep) {
    return mode == (physicsStep ? Curves::ERefreshMode::PhysicsStep : Curves::ERefreshMode::EveryFrame);
  }
  // At enabling: stops the previous delay routine and, in the delay mode, starts one that
  // runs `step` every `delay` seconds of real time while `owner` stays enabled.
  static void Restart(engine::Behaviour& owner, Curves::ERefreshMode mode, float delay, engine::RoutineHandle& routine,
                      std::function<void()> step);

 private:
  static engine::Routine Every(engine::Ref<engine::Behaviour> owner, double delay, std::function<void()> step);
};

}  // namespace Curve
