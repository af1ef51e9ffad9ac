#pragma once
#include "engine/runtime/Routine.h"
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Waits at most TIME_OUT seconds for remote configuration; the chain always goes on, with
// saved or default values when nothing arrived.
class RemoteConfigHandler : public FrameworkHandler {
 public:
  enum class RemoteConfigFetchResult { TimeOut = 0, Success = 1 };
  static constexpr float TIME_OUT = 3.0f;
  static constexpr float CHECK_DELAY = 0.1f;

  void Execute() override;

  // Called after each application of remote values; the flag stays set for the run.
  static void RemoteConfigFetchedEnd();
  static bool RemoteConfigFetched();

 private:
  static engine::Routine Waiting(std::shared_ptr<RemoteConfigHandler> self);
  void ProcessResultAndContinue(RemoteConfigFetchResult result);

  float _startTime = 0.f;
  engine::RoutineHandle _waiting;
};

}  // namespace CorvalleFramework
