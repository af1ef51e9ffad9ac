/*
 * Gives dates from the system clock, or from a fixed start plus the engine's simulated time once
 * SetDeterministic has stored one.
 */
#include "engine/runtime/WallClock.h"

#include "engine/runtime/Engine.h"

namespace engine {

namespace {
std::optional<WallClock::TimePoint>& Start() {
  static std::optional<WallClock::TimePoint> start;
  return start;
}
}  // namespace

WallClock::TimePoint WallClock::Now() {
  const std::optional<TimePoint>& start = Start();
  if (!start) return std::chrono::system_clock::now();
  const Engine* engine = Engine::Current();
  // With no engine the result is the start itself. Ticks are microseconds: 2500000 gives the start
  // plus 2.5 seconds.
  const Ticks since = engine ? engine->clock().realtimeSinceStartup : 0;
  return *start + std::chrono::duration_cast<TimePoint::duration>(std::chrono::microseconds(since));
}

void WallClock::SetDeterministic(std::optional<TimePoint> start) { Start() = start; }

bool WallClock::deterministic() { return Start().has_value(); }

WallClock::TimePoint WallClock::DefaultStart() {
  using namespace std::chrono;
  return sys_days{year{2026} / January / 1} + hours{12};
}

}  // namespace engine
