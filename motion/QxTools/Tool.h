#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/runtime/Routine.h"

namespace QxTools {

// Small timed actions and helpers.
class Tool {
 public:
  // Waits `delay` seconds of game time (at least one frame), then calls `action`.
  static engine::Routine ActionIn(float delay, std::function<void()> action);
  // Ramps the time scale to `target` over `inTime` seconds of unscaled time.
  static engine::Routine TimeScaling(float target, float inTime,
                                     std::optional<engine::AnimationCurve> curve = std::nullopt);
  // "m:ss" of a time rounded up to the second; negative times read as 0.
  static std::string GetTimeString(float time);
  // Whether bit `layer` (modulo 32) of the mask is set.
  static bool LayerMaskContainsLayer(int layerMask, int layer);
};

}  // namespace QxTools
