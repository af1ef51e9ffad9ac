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

namespace engine {

// A service's settable static settings, back to their defaults at engine teardown.
template <class T>
class TeardownSettings {
 public:
  static T& Read() {
    static T settings;
    return settings;
  }
  // For a change: arms the reset first.
  static T& Write() {
    static ResetAtTeardown hook(&Reset);
    hook.Arm();
    return Read();
  }

 private:
  static void Reset() { Read() = T{}; }
};

}  // namespace engine
