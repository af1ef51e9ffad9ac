/*
 * Reads and sets the current engine's Clock, turning ticks into float seconds on the way out and
 * seconds into ticks on the way in. Nothing is cached, so a call sees the clock as it stands. time
 * and deltaTime switch to the fixed values during a physics step; the unscaled, fixed and
 * real-time readings don't.
 */
#pragma once
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace engine {

// Seconds of the current engine's clock. Inside a physics step, scaled time reads the fixed time.
class Time {
 public:
  static float time() { return static_cast<float>(TicksToSeconds(timeTicks())); }
  // Exact where time() rounds: a float near 36000 seconds, ten hours in, has steps of about 0.004
  // seconds.
  static Ticks timeTicks() {
    const Clock& c = Engine::Get().clock();
    return c.inFixedStep ? c.fixedTime : c.time;
  }
  static float deltaTime() {
    const Clock& c = Engine::Get().clock();
    return static_cast<float>(TicksToSeconds(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime));
  }
  static float unscaledTime() { return static_cast<float>(TicksToSeconds(Engine::Get().clock().unscaledTime)); }
  static float unscaledDeltaTime() { return static_cast<float>(TicksToSeconds(Engine::Get().clock().unscaledDeltaTime)); }
  static float fixedTime() { return static_cast<float>(TicksToSeconds(Engine::Get().clock().fixedTime)); }
  static float fixedDeltaTime() { return static_cast<float>(TicksToSeconds(Engine::Get().clock().fixedDeltaTime)); }
  static void SetFixedDeltaTime(float s) { Engine::Get().clock().fixedDeltaTime = SecondsToTicks(s); }
  static float timeScale() { return static_cast<float>(Engine::Get().clock().timeScale); }
  // A negative scale is stored as 0, so -0.5 can't make scaled time run backwards.
  static void SetTimeScale(float s) { Engine::Get().clock().timeScale = s < 0 ? 0 : s; }
  static int frameCount() { return static_cast<int>(Engine::Get().clock().frameCount); }
  static float realtimeSinceStartup() { return static_cast<float>(TicksToSeconds(Engine::Get().clock().realtimeSinceStartup)); }
  static float maximumDeltaTime() { return static_cast<float>(TicksToSeconds(Engine::Get().clock().maximumDeltaTime)); }
  static void SetMaximumDeltaTime(float s) { Engine::Get().clock().maximumDeltaTime = SecondsToTicks(s); }
  static bool inFixedTimeStep() { return Engine::Get().clock().inFixedStep; }
};

}  // namespace engine
