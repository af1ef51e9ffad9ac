#pragma once
#include <functional>
#include <optional>

#include "engine/math/AnimationCurve.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace QxTools {

// Fades of a canvas group's alpha to 0 or 1. The time is scaled by the alpha left to cover,
// so a fade that starts half-way takes half the duration. Steps once per frame.
class Fade {
 public:
  using Curve = std::optional<engine::AnimationCurve>;
  using Callback = std::function<void()>;

  static engine::Routine Out(engine::CanvasGroup* canvasGroup, float duration, Curve curve = std::nullopt);
  static engine::Routine In(engine::CanvasGroup* canvasGroup, float duration, Curve curve = std::nullopt);
  static engine::Routine OutUnscaled(engine::CanvasGroup* canvasGroup, float duration, Curve curve = std::nullopt);
  static engine::Routine InUnscaled(engine::CanvasGroup* canvasGroup, float duration, Curve curve = std::nullopt);
  static engine::Routine Out(engine::CanvasGroup* canvasGroup, float duration, Curve curve, Callback onEnd);
  static engine::Routine In(engine::CanvasGroup* canvasGroup, float duration, Curve curve, Callback onEnd);

 private:
  static engine::Routine Fading(engine::Ref<engine::CanvasGroup> group, float target, float duration, Curve curve,
                                bool unscaledTime, Callback onEnd);
};

}  // namespace QxTools
