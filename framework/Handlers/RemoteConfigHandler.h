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

  RemoteConfigHandler() = default;
  RemoteConfigHandler(const RemoteConfigHandler&) = delete;
  RemoteConfigHandler& operator=(const RemoteConfigHandler&) = delete;
  ~RemoteConfigHandler() override;

  void Execute() override;

  // Called after each application of remote values; the flag stays set for the run.
  static void RemoteConfigFetchedEnd();
  static bool RemoteConfigFetched();

 private:
  // The wait keeps a shared-owned handler alive; any other handler it reaches through
  // `self`, which the handler clears when it goes.
  static engine::Routine Waiting(std::shared_ptr<FrameworkHandler> keep,
                                 std::shared_ptr<RemoteConfigHandler*> self);
  void ProcessResultAndContinue(RemoteConfigFetchResult result);

  float _startTime = 0.f;
  engine::RoutineHandle _waiting;
  std::shared_ptr<RemoteConfigHandler*> _self = std::make_shared<RemoteConfigHandler*>(this);
};

}  // namespace CorvalleFramework
