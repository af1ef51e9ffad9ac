/*
 * Runs a delayed call and a time-scale ramp as routines, and formats a time or tests a mask bit as
 * plain functions, with no state kept between calls.
 */
#include "motion/QxTools/Tool.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace QxTools {

engine::Routine Tool::ActionIn(float delay, std::function<void()> action) {
  co_await engine::WaitForSeconds(delay);
  if (action) action();
}

engine::Routine Tool::TimeScaling(float target, float inTime, std::optional<engine::AnimationCurve> curve) {
  const float s0 = engine::Time::timeScale();
  // The unscaled clock keeps the ramp's length independent of the scale it is changing; on scaled
  // time a ramp towards 0 would slow itself down.
  const float start = engine::Time::unscaledTime();
  for (;;) {
    const float now = engine::Time::unscaledTime();
    // With `inTime` at 0 or below this is false at once, so the division is skipped and the target
    // is set directly.
    if (now < start + inTime) {
      float p = (now - start) / inTime;
      if (curve) p = curve->Evaluate(p);
      engine::Time::SetTimeScale(engine::Mathf::Lerp(s0, target, p));
      co_await engine::NextFrame{};
      continue;
    }
    engine::Time::SetTimeScale(target);
    co_return;
  }
}

std::string Tool::GetTimeString(float time) {
  // 75.5 becomes 76 and reads "1:16"; minutes are not split into hours, so 3600 reads "60:00".
  const long long n = time > 0.f ? static_cast<long long>(std::ceil(time)) : 0;
  const long long seconds = n % 60;
  const long long minutes = n / 60;
  std::string secondsText = seconds < 10 ? "0" + std::to_string(seconds) : std::to_string(seconds);
  return std::to_string(minutes) + ":" + secondsText;
}

bool Tool::LayerMaskContainsLayer(int layerMask, int layer) {
  // A shift by 32 or more is undefined: take the layer modulo 32 as an unsigned count.
  const std::uint32_t bit = static_cast<std::uint32_t>(layer) % 32u;
  return ((static_cast<std::uint32_t>(layerMask) >> bit) & 1u) != 0;
}

}  // namespace QxTools
