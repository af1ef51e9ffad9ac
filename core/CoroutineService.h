#pragma once
#include <functional>

#include "core/Singleton.h"
#include "engine/runtime/Routine.h"

// The one persistent host on which code that is not a component runs its routines.
// Created on first use as the object "CoroutineService"; scene loads do not stop its routines.
class CoroutineService : public CorvalleTools::Core::Singleton<CoroutineService> {
  GM_OBJECT(CoroutineService, CorvalleTools::Core::Singleton<CoroutineService>)
 public:
  using engine::Behaviour::Start;

  // Runs the routine's first step now; an empty handle when there is no host (app quitting).
  static engine::RoutineHandle Start(engine::Routine routine);
  static void Stop(const engine::RoutineHandle& handle);
  // Stops every routine of the host, when it exists; never creates it.
  static void StopAll();

  // Invokes `action` after `seconds` of scaled time (a later frame even for 0). With an
  // owner, the call is dropped when the owner was destroyed meanwhile.
  static engine::RoutineHandle Delay(float seconds, std::function<void()> action,
                                     engine::Ref<engine::Object> owner = {});
  // Invokes `action` on the next frame, with the same owner rule.
  static engine::RoutineHandle DelayOneFrame(std::function<void()> action, engine::Ref<engine::Object> owner = {});

  void OnDestroy() override;

 private:
  static engine::Routine DelayRoutine(double seconds, std::function<void()> action, engine::Ref<engine::Object> owner);
  static engine::Routine NextFrameRoutine(std::function<void()> action, engine::Ref<engine::Object> owner);
};
