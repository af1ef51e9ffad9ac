#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// A stepwise routine: a coroutine that waits with `co_await` on the awaitables below.
// Created suspended; Behaviour::StartRoutine runs its first step. `co_await` on another
// Routine runs it nested: the parent resumes when it ends, and stopping the parent
// stops the child where it waits.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::coroutine_handle<> continuation;  // the parent of a nested routine
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaited from another routine: run nested.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Names one started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(RoutineScheduler* s, std::uint32_t slot, std::uint32_t gen) : scheduler_(s), slot_(slot), gen_(gen) {}
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const RoutineHandle& o) const { return slot_ == o.slot_ && gen_ == o.gen_ && scheduler_ == o.scheduler_; }
  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return gen_; }
  RoutineScheduler* scheduler() const { return scheduler_; }

 private:
  RoutineScheduler* scheduler_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t gen_ = 0;
};

enum class WaitKind : std::uint8_t { Frame, ScaledSeconds, RealSeconds, FixedStep, EndOfFrame, Until, While };

namespace detail {
// Registers the routine owning `h` as waiting; defined by the scheduler.
void SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);
}

// Resume on the next frame, after Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::Frame, 0, {}); }
  void await_resume() const noexcept {}
};

// Seconds of scaled game time. Zero or less still waits one frame.
struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::ScaledSeconds, seconds, {}); }
  void await_resume() const noexcept {}
};

// Seconds of unscaled time.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::RealSeconds, seconds, {}); }
  void await_resume() const noexcept {}
};

// After the next physics step's contact callbacks.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::FixedStep, 0, {}); }
  void await_resume() const noexcept {}
};

// At the end of this frame, after rendering.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::EndOfFrame, 0, {}); }
  void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise checked every frame after Update.
// GCC 12 destroys a temporary of a co_await operand twice. A predicate that owns something
// (a shared or weak pointer, a string) must therefore be awaited as a named object:
//   WaitUntil ready([owner] { ... });
//   co_await ready;
// A predicate capturing only references, pointers or plain values may be a temporary.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::Until, 0, std::move(predicate)); }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  void await_suspend(Routine::Handle h) { detail::SuspendOn(h, WaitKind::While, 0, std::move(predicate)); }
  void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere to end.
struct WaitForRoutine {
  explicit WaitForRoutine(RoutineHandle h) : handle(h) {}
  RoutineHandle handle;
  bool await_ready() const { return !handle.IsRunning(); }
  void await_suspend(Routine::Handle h) {
    detail::SuspendOn(h, WaitKind::While, 0, [r = handle] { return r.IsRunning(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
