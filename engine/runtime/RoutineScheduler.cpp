/*
 * Runs coroutines out of a table of reusable slots. Start takes a slot and runs the first step;
 * each wait then lands in the frame, fixed-step or end-of-frame list, and the matching Run call
 * resumes it when due. A generation number per slot tells a current wait or handle from one left
 * by an earlier routine. Finish releases the slot and destroys the coroutine.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A nested routine hands control straight back to its parent.
  if (auto parent = h.promise().continuation) return parent;
  // For an outermost routine, control returns to Resume, which then sees it as done.
  return std::noop_coroutine();
}

// The child takes over its parent's slot and generation, so the whole chain counts as one routine.
// Returning its handle runs it at once.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  auto& pp = parent.promise();
  child.scheduler = pp.scheduler;
  child.slot = pp.slot;
  child.generation = pp.generation;
  child.continuation = parent;
  return handle_;
}

bool RoutineHandle::IsRunning() const { return scheduler_ && scheduler_->IsRunning(slot_, gen_); }

void detail::SuspendOn(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
  auto* s = h.promise().scheduler;
  if (!s) throw std::logic_error("a routine waited without being started on a behaviour");
  s->Suspend(h, kind, seconds, std::move(predicate));
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

bool RoutineScheduler::IsRunning(std::uint32_t slot, std::uint32_t generation) const {
  // A routine marked stopped already reads as not running, even while its last step is finishing.
  return slot < slots_.size() && slots_[slot].live && slots_[slot].generation == generation &&
         !slots_[slot].stopped;
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
  if (!routine.valid() || routine.done()) return {};
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  State& s = slots_[slot];
  s.top = routine.release();
  s.current = s.top;
  s.host = &host;
  s.live = true;
  s.stopped = false;
  s.running = 0;
  auto& p = s.top.promise();
  p.scheduler = this;
  p.slot = slot;
  p.generation = s.generation;
  // Kept in a local because the first step may end the routine and raise the slot's generation;
  // the returned handle then correctly reads as not running.
  const std::uint32_t gen = s.generation;
  // Must come before the first step, so that StopAllOf called from within it finds this routine.
  host.routines_.push_back(slot);
  Resume(slot);
  return RoutineHandle(this, slot, gen);
}

void RoutineScheduler::Suspend(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> predicate) {
  auto& p = h.promise();
  State& s = slots_[p.slot];
  // The innermost routine of a chain is the one that waits, so Resume must continue there and not
  // at `top`.
  s.current = h;
  Wait w{p.slot, p.generation, kind, clock_.frameCount, 0, std::move(predicate)};
  // A 0.05 s scaled wait begun at tick 1'000'000 is due at 1'050'000; with 20 ms frames it resumes
  // at 1'060'000.
  switch (kind) {
    case WaitKind::ScaledSeconds:
    case WaitKind::RealSeconds:
      if (seconds <= 0) w.kind = WaitKind::Frame;  // never a zero-length wait inside one frame
      else w.until = (kind == WaitKind::ScaledSeconds ? (clock_.inFixedStep ? clock_.fixedTime : clock_.time) : clock_.unscaledTime) + SecondsToTicks(seconds);
      frameWaits_.push_back(std::move(w));
      break;
    case WaitKind::FixedStep:
      // For this kind `frame` holds a count of fixed steps, not of frames.
      w.frame = clock_.fixedStepCount;
      fixedWaits_.push_back(std::move(w));
      break;
    case WaitKind::EndOfFrame:
      endWaits_.push_back(std::move(w));
      break;
    default:
      frameWaits_.push_back(std::move(w));
      break;
  }
}

void RoutineScheduler::Resume(std::uint32_t slot) {
  {
    State& s = slots_[slot];
    if (!s.live || s.stopped) return;
    // A coroutine's frame must not be destroyed while it executes. A Stop from inside the step
    // sees this count and only marks the slot; it is finished below.
    ++s.running;
    std::coroutine_handle<> h = s.current;
    h.resume();
  }
  State& s = slots_[slot];  // the table may have grown during the step
  --s.running;
  if (s.top.done()) {
    // A nested routine's exception is rethrown in its parent, so only one that nothing caught
    // arrives here.
    if (s.top.promise().error) LogError(slot, s.top.promise().error);
    Finish(slot);
  } else if (s.stopped) {
    Finish(slot);
  }
}

void RoutineScheduler::LogError(std::uint32_t slot, std::exception_ptr error) {
  Behaviour* host = slots_[slot].host.get();
  std::string context = "routine on " + (host ? host->name() : std::string("<destroyed>"));
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException(e, context);
  } catch (...) {
    Debug::LogException("unknown exception", context);
  }
}

void RoutineScheduler::Finish(std::uint32_t slot) {
  Routine::Handle top;
  {
    State& s = slots_[slot];
    if (!s.live) return;
    if (Behaviour* host = s.host.get()) std::erase(host->routines_, slot);
    top = s.top;
    s.top = {};
    s.current = {};
    s.host = nullptr;
    s.live = false;
    s.stopped = false;
    // Makes the remaining handles and waits of this run stale. Wrapping round skips 0, the
    // generation of a default handle.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(slot);
  }
  // Destroying frames runs local destructors, which may start or stop other routines.
  if (top) top.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (handle.scheduler() != this || !IsRunning(handle.slot(), handle.generation())) return;
  State& s = slots_[handle.slot()];
  s.stopped = true;
  if (s.running == 0) Finish(handle.slot());
}

void RoutineScheduler::StopAllOf(Behaviour& host) {
  // Copied because Finish erases from host.routines_ during the loop.
  auto slots = host.routines_;
  for (auto slot : slots) Stop(RoutineHandle(this, slot, slots_[slot].generation));
}

void RoutineScheduler::StopAll() {
  for (std::uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].live) Stop(RoutineHandle(this, i, slots_[i].generation));
}

// The frame comparison keeps a wait from ending in the frame that began it. A predicate that
// throws is logged and its slot reported through `failedSlot`, so the caller can stop the routine.
bool RoutineScheduler::Ready(Wait& w, std::uint32_t& failedSlot) {
  switch (w.kind) {
    case WaitKind::Frame: return clock_.frameCount > w.frame;
    case WaitKind::ScaledSeconds: return clock_.frameCount > w.frame && clock_.time >= w.until;
    case WaitKind::RealSeconds: return clock_.frameCount > w.frame && clock_.unscaledTime >= w.until;
    case WaitKind::FixedStep: return clock_.fixedStepCount > w.frame;
    // Waits made during the pass go to the next one, so this can't loop within a frame.
    case WaitKind::EndOfFrame: return true;
    case WaitKind::Until:
    case WaitKind::While:
      if (clock_.frameCount <= w.frame) return false;
      try {
        bool v = w.predicate();
        return w.kind == WaitKind::Until ? v : !v;
      } catch (...) {
        LogError(w.slot, std::current_exception());
        failedSlot = w.slot;
        return false;
      }
  }
  return false;
}

void RoutineScheduler::RunWaits(std::vector<Wait>& list, std::vector<Wait>& spare) {
  if (list.empty()) return;
  // Two buffers per list, kept across frames, so a frame of waiting routines allocates nothing.
  std::vector<Wait> pending;
  pending.swap(list);
  list.swap(spare);  // routines that wait again during this pass land in `list`
  list.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // Stays valid across Resume, since new waits go to `list` and not to `pending`.
    Wait& w = pending[i];
    // Stopping a routine leaves its wait in the list; it is dropped here.
    if (!IsRunning(w.slot, w.generation)) continue;
    if (Behaviour* host = slots_[w.slot].host.get(); !host) {
      Finish(w.slot);
      continue;
    }
    std::uint32_t failed = UINT32_MAX;
    if (Ready(w, failed)) {
      Resume(w.slot);
    } else if (failed != UINT32_MAX) {
      Stop(RoutineHandle(this, failed, w.generation));
    } else {
      // Waits not yet due slide forward over the used ones: if B of [A, B, C] resumes, C moves to
      // index 1 and the tail is erased.
      if (kept != i) pending[kept] = std::move(w);
      ++kept;
    }
  }
  pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(kept), pending.end());
  // Older waits stay ahead of those added during the pass.
  pending.insert(pending.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list.clear();
  spare.swap(list);
  list.swap(pending);
}

void RoutineScheduler::RunFrameWaits() { RunWaits(frameWaits_, frameSpare_); }
void RoutineScheduler::RunFixedStepWaits() { RunWaits(fixedWaits_, fixedSpare_); }
void RoutineScheduler::RunEndOfFrameWaits() { RunWaits(endWaits_, endSpare_); }

}  // namespace engine
