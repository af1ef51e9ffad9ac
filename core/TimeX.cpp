/*
 * Both functions measure elapsed time as the engine's current time minus the caller's start time,
 * so no timer state is kept.
 */
#include "core/TimeX.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace CorvalleTools::Core {

// Elapsed time equal to the duration already counts as up, so a duration of 0 is up at once.
bool TimeX::IsTimeUp(float startTime, float duration) { return duration <= engine::Time::time() - startTime; }

float TimeX::TimeProgression(float startTime, float duration) {
  if (duration <= 0.f) return 1.f;
  return std::clamp((engine::Time::time() - startTime) / duration, 0.f, 1.f);
}

}  // namespace CorvalleTools::Core
