#pragma once

namespace engine {

// Ties a service's static settings to the engine's lifetime: once armed, `reset` runs when
// the current engine is torn down, so one test's settings never leak into the next.
// Teardown hooks are dropped after they run, hence the re-arming on every change.
class ResetAtTeardown {
 public:
  using Fn = void (*)();
  explicit constexpr ResetAtTeardown(Fn reset) : reset_(reset) {}
  ResetAtTeardown(const ResetAtTeardown&) = delete;
  ResetAtTeardown& operator=(const ResetAtTeardown&) = delete;

  void Arm();

 private:
  Fn reset_;
  bool armed_ = false;
};

}  // namespace engine
