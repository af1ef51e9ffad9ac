/*
 * A flag shared by all handlers records that remote values arrived. Execute continues at once when
 * it is set; otherwise it starts a routine that polls the flag until it is set or time runs out.
 * Both outcomes end in ProcessResultAndContinue, so the chain goes on either way.
 */
#include "framework/Handlers/RemoteConfigHandler.h"

#include "core/CoroutineService.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"
#include "framework/RemoteConfigs/RemoteConfigAttribute.h"

namespace CorvalleFramework {

namespace {
bool _remoteConfigFetched = false;
// Remote values belong to one app run.
engine::ResetAtTeardown resetFetched([] { _remoteConfigFetched = false; });

// Initialising this constant registers the callback that sets the flag; its value is not read.
[[maybe_unused]] const bool marked = CorvalleTools::RemoteConfigs::OnRemoteConfigsUpdatedAttribute::Register(
    "CorvalleFramework.RemoteConfigHandler.RemoteConfigFetchedEnd", &RemoteConfigHandler::RemoteConfigFetchedEnd);
}  // namespace

void RemoteConfigHandler::RemoteConfigFetchedEnd() {
  _remoteConfigFetched = true;
  resetFetched.Arm();
}

bool RemoteConfigHandler::RemoteConfigFetched() { return _remoteConfigFetched; }

// The routine shares this cell, so clearing it makes a wait that outlives the handler end at its
// next check.
RemoteConfigHandler::~RemoteConfigHandler() { *_self = nullptr; }

void RemoteConfigHandler::Execute() {
  engine::Debug::Log("[Framework] Wait for remote config");
  if (_remoteConfigFetched) {
    ProcessResultAndContinue(RemoteConfigFetchResult::Success);
    return;
  }
  _startTime = engine::Time::time();
  // A repeated Execute replaces the running wait; two waits would continue the chain twice.
  if (_waiting.IsRunning()) CoroutineService::Stop(_waiting);
  // Locking the weak pointer gives null for a handler without a shared owner, where
  // shared_from_this would throw.
  _waiting = CoroutineService::Start(Waiting(weak_from_this().lock(), _self));
}

engine::Routine RemoteConfigHandler::Waiting([[maybe_unused]] std::shared_ptr<FrameworkHandler> keep,
                                             std::shared_ptr<RemoteConfigHandler*> self) {
  for (;;) {
    // Read again after each delay, as the handler may have gone in between.
    RemoteConfigHandler* handler = *self;
    if (!handler) co_return;
    if (engine::Time::time() - handler->_startTime > TIME_OUT) {
      handler->ProcessResultAndContinue(RemoteConfigFetchResult::TimeOut);
      co_return;
    }
    if (_remoteConfigFetched) {
      handler->ProcessResultAndContinue(RemoteConfigFetchResult::Success);
      co_return;
    }
    co_await engine::WaitForSeconds(CHECK_DELAY);
  }
}

void RemoteConfigHandler::ProcessResultAndContinue(RemoteConfigFetchResult result) {
  const std::string elapsed = engine::Format("{0:F1}", engine::Time::time() - _startTime);
  if (result == RemoteConfigFetchResult::Success)
    engine::Debug::Log("Remote config fetched with success in " + elapsed + "s");
  else
    engine::Debug::LogError("Fail to get remote config, waiting " + elapsed + "s... taking default or saved values");
  Continue();
}

}  // namespace CorvalleFramework
