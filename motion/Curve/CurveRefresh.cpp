/*
 * Runs the delay refresh mode: one routine per handle, repeating the given step until its owner is
 * destroyed or disabled.
 */
#include "motion/Curve/CurveRefresh.h"

namespace Curve {

void CurveRefresh::Restart(engine::Behaviour& owner, Curves::ERefreshMode mode, float delay,
                           engine::RoutineHandle& routine, std::function<void()> step) {
  owner.StopRoutine(routine);
  if (mode == Curves::ERefreshMode::Delay)
    routine = owner.StartRoutine(Every(engine::Ref<engine::Behaviour>(&owner), delay, std::move(step)));
}

engine::Routine CurveRefresh::Every(engine::Ref<engine::Behaviour> owner, double delay, std::function<void()> step) {
  while (owner && owner->enabled()) {
    // The step precedes the wait, so the first check does not sit out a delay.
    step();
    co_await engine::WaitForSecondsRealtime(delay);
  }
}

}  // namespace Curve
