#include "framework/Handlers/AppStartHandler.h"

#include <chrono>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/runtime/WallClock.h"
#include "engine/services/ResetAtTeardown.h"
#include "framework/Haptics.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

namespace {
bool _isDone = false;
// A new engine is a new app run.
engine::ResetAtTeardown resetDone([] { _isDone = false; });
}  // namespace

bool AppStartHandler::IsDone() { return _isDone; }

void AppStartHandler::Execute() {
  if (_isDone) {
    engine::Debug::LogError("Do not use twice per session, aborting...");
    return;
  }
  _isDone = true;
  resetDone.Arm();
  engine::Debug::Log("App start");
  if (UserSave* save = SaveMaster::UserSave()) {
    // A damaged or ancient save at the maximum stays there rather than wrapping.
    if (save->SessionCount < std::numeric_limits<int>::max()) save->SessionCount += 1;
    save->LastTimePlayed.Set(engine::WallClock::Now());
    save->Save();
    Haptics::SetUseHaptics(save->GameOptions.HapticsEnabled);
  } else {
    engine::Debug::LogError("[FRAMEWORK] No user save: the session is not recorded");
  }
  Continue();
}

}  // namespace CorvalleFramework
