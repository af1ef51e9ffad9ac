#pragma once
#include <chrono>
#include <optional>

namespace engine {

// The date and time of day that records carry (last-played dates, activity times). Normally the
// system clock; in a deterministic run a fixed start plus the simulated real time since start-up,
// so that two runs with the same seed and input write the same bytes.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // From now on dates start at `start` and follow the simulated clock; none goes back to the
  // system clock.
  static void SetDeterministic(std::optional<TimePoint> start);
  static bool deterministic();
  // The start of deterministic runs: 2026-01-01 12:00:00 UTC.
  static TimePoint DefaultStart();
};

}  // namespace engine
