/*
 * Moves a canvas group's alpha to 0 or 1 in a coroutine. The public functions only choose the
 * target, the clock and the callback; Fading does the stepping for them all.
 */
#include "motion/QxTools/Fade.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace QxTools {

// Parameters are taken by value because the coroutine goes on using them after the caller has
// returned.
engine::Routine Fade::Fading(engine::Ref<engine::CanvasGroup> group, float target, float duration, Curve curve,
                             bool unscaledTime, Callback onEnd) {
  auto now = [unscaledTime] { return unscaledTime ? engine::Time::unscaledTime() : engine::Time::time(); };
  engine::CanvasGroup* g = group.get();
  if (!g) co_return;
  const float start = now();
  const float a0 = g->alpha;
  // With duration 1 and alpha 0.25, fading out takes 0.25 s and fading in takes 0.75 s.
  const float effective = target <= 0.f ? duration * a0 : duration * (1.f - a0);
  for (;;) {
    // The group may vanish while the routine is suspended; the fade then ends without calling
    // onEnd.
    g = group.get();
    if (!g) co_return;
    const float t = now();
    // If alpha is already at the target, effective is 0, so this is false: the division is skipped
    // and onEnd runs without waiting a frame.
    if (t < start + effective) {
      float p = (t - start) / effective;
      if (curve) p = curve->Evaluate(p);
      g->alpha = engine::Mathf::Lerp(a0, target, p);
      co_await engine::NextFrame{};
      continue;
    }
    // Sets the exact target, even if the curve does not end at 1.
    g->alpha = target;
    if (onEnd) onEnd();
    co_return;
  }
}

engine::Routine Fade::Out(engine::CanvasGroup* canvasGroup, float duration, Curve curve) {
  return Fading(canvasGroup, 0.f, duration, std::move(curve), false, {});
}
engine::Routine Fade::In(engine::CanvasGroup* canvasGroup, float duration, Curve curve) {
  return Fading(canvasGroup, 1.f, duration, std::move(curve), false, {});
}
engine::Routine Fade::OutUnscaled(engine::CanvasGroup* canvasGroup, float duration, Curve curve) {
  return Fading(canvasGroup, 0.f, duration, std::move(curve), true, {});
}
engine::Routine Fade::InUnscaled(engine::CanvasGroup* canvasGroup, float duration, Curve curve) {
  return Fading(canvasGroup, 1.f, duration, std::move(curve), true, {});
}
engine::Routine Fade::Out(engine::CanvasGroup* canvasGroup, float duration, Curve curve, Callback onEnd) {
  return Fading(canvasGroup, 0.f, duration, std::move(curve), false, std::move(onEnd));
}
engine::Routine Fade::In(engine::CanvasGroup* canvasGroup, float duration, Curve curve, Callback onEnd) {
  return Fading(canvasGroup, 1.f, duration, std::move(curve), false, std::move(onEnd));
}

}  // namespace QxTools
