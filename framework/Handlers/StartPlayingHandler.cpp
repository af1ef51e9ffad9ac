/*
 * Turns on the sampling that ReloadLevelHandler stops, starts the level when its controller is
 * found, and continues within the same call even when it is not.
 */
#include "framework/Handlers/StartPlayingHandler.h"

#include "engine/core/Debug.h"
#include "framework/AnalyticsService.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Seam.h"

namespace CorvalleFramework {

void StartPlayingHandler::Execute() {
  engine::Debug::Log("Start playing");
  AnalyticsService::StartRegisterFps();
  if (auto* level = Seam::Require<LevelFlow::Level>(LevelFlow::Names::LevelController, "the start of play"))
    level->StartLevel();
  Continue();
}

}  // namespace CorvalleFramework
