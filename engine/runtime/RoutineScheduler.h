/*
 * Keeps the books for running coroutines: each has an entry in slots_, and free_ lists the entries
 * open for reuse. A slot number alone could name an earlier occupant, so IsRunning and the stored
 * waits pair it with a generation. Waits are held in separate lists for the frame, fixed-step and
 * end-of-frame points.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;

// Runs every started routine: keeps their frames, their waits and their hosts.
class RoutineScheduler {
 public:
  // The clock is held by reference and must outlive the scheduler.
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Behaviour& host, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAllOf(Behaviour& host);
  void StopAll();
  bool IsRunning(std::uint32_t slot, std::uint32_t generation) const;
  // With 5 slots of which 2 are free, 3 routines count as running.
  std::size_t RunningCount() const { return slots_.size() - free_.size(); }

  // Frame points where waiting routines go on.
  void RunFrameWaits();
  void RunFixedStepWaits();
  void RunEndOfFrameWaits();

  void Suspend(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate);

 private:
  struct State {
    Routine::Handle top;
    // Type-erased, unlike top, so it can hold a frame of any promise type.
    std::coroutine_handle<> current;
    Ref<Behaviour> host;
    std::uint32_t generation = 1;
    bool live = false;
    bool stopped = false;
    int running = 0;
  };
  struct Wait {
    std::uint32_t slot;
    std::uint32_t generation;
    WaitKind kind;
    std::int64_t frame;
    Ticks until;
    std::function<bool()> predicate;
  };

  void Resume(std::uint32_t slot);
  void Finish(std::uint32_t slot);
  bool Ready(Wait& w, std::uint32_t& failedSlot);
  void RunWaits(std::vector<Wait>& list, std::vector<Wait>& spare);
  void LogError(std::uint32_t slot, std::exception_ptr error);

  const Clock& clock_;
  std::vector<State> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Wait> frameWaits_, fixedWaits_, endWaits_;
  std::vector<Wait> frameSpare_, fixedSpare_, endSpare_;
};

}  // namespace engine
