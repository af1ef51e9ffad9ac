/*
 * Runs one speed ramp at a time on the animator, restarted by each enable or DelayNow call, and
 * ends it at exactly normal speed.
 */
#include "motion/Effects/AnimatorRandomStartTime.h"

#include "engine/object/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/runtime/Time.h"

namespace QxTools {

GM_REGISTER(AnimatorRandomStartTime, "QxTools.AnimatorRandomStartTime") {
  t.Method("DelayNow", &AnimatorRandomStartTime::DelayNow);
}

engine::Animator* AnimatorRandomStartTime::Animator() {
  if (!m_animator) m_animator = GetComponent<engine::Animator>();
  return m_animator.get();
}

void AnimatorRandomStartTime::DelayNow() {
  // Stopping the earlier ramp keeps two routines from writing the speed in turn.
  StopRoutine(_delayer);
  _delayer = StartRoutine(Delaying());
}

engine::Routine AnimatorRandomStartTime::Delaying() {
  if (engine::Animator* a = Animator()) a->SetSpeed(PAUSED);
  const float duration = engine::Random::Range(0.f, 2.f);
  const float start = engine::Time::time();
  // With a duration of 1.5 s, 0.75 s in gives speed 0.5. A duration of 0 skips the loop, so
  // nothing is divided by zero.
  for (float now = start; now < start + duration; now = engine::Time::time()) {
    if (engine::Animator* a = Animator()) a->SetSpeed(engine::Mathf::Lerp(0.f, 1.f, (now - start) / duration));
    co_await engine::NextFrame{};
  }
  if (engine::Animator* a = Animator()) a->SetSpeed(NORMAL_SPEED);
}

}  // namespace QxTools
