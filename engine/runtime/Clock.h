#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

// Engine time in integer microseconds, so waits of 0.05 s or 0.25 s land exactly on frames.
using Ticks = std::int64_t;
constexpr Ticks kTicksPerSecond = 1'000'000;

inline Ticks SecondsToTicks(double seconds) { return static_cast<Ticks>(std::llround(seconds * kTicksPerSecond)); }
inline double TicksToSeconds(Ticks t) { return static_cast<double>(t) / kTicksPerSecond; }

struct Clock {
  Ticks time = 0;            // scaled game time at the start of this frame
  Ticks deltaTime = 0;
  Ticks unscaledTime = 0;
  Ticks unscaledDeltaTime = 0;
  Ticks fixedTime = 0;
  Ticks fixedDeltaTime = 20'000;
  Ticks maximumDeltaTime = 333'333;  // cap on one frame's step
  Ticks realtimeSinceStartup = 0;
  double timeScale = 1.0;
  std::int64_t frameCount = 0;
  std::int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
