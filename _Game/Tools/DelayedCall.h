#pragma once
#include "core/CoroutineService.h"

namespace Gravelmarch {

// Cancels a call scheduled on the routine service, if it is still pending.
inline void CancelCall(engine::RoutineHandle& handle) {
  if (handle.IsRunning()) CoroutineService::Stop(handle);
  handle = {};
}

}  // namespace Gravelmarch
