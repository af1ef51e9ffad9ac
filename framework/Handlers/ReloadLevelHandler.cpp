/*
 * Stops frame-rate sampling, picks the level, and loads it once the loader has unloaded
 * everything. The chain continues from the load's callback.
 */
#include "framework/Handlers/ReloadLevelHandler.h"

#include "engine/core/Debug.h"
#include "framework/AnalyticsService.h"
#include "framework/AppStart/FrameworkSettings.h"
#include "framework/LoaderManager/LoaderManager.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

using CorvalleTools::LoaderManager::ContentData;
using CorvalleTools::LoaderManager::LoaderManager;

void ReloadLevelHandler::Execute() {
  engine::Debug::Log("Reload Level");
  AnalyticsService::StopRegisterFps();
  const SceneSettings* settings = FrameworkSettings::SceneSettings();
  LevelSequence* sequence = settings ? settings->LevelSequence() : nullptr;
  // Returning before the unload leaves the current content loaded, and the chain stops here.
  if (!sequence) {
    LoaderManager::ReportStall("no level sequence in the framework's scene settings");
    return;
  }
  const PlayerSave* save = SaveMaster::PlayerSave();
  // The lambda carries this Ref because it may run after Execute has returned, with the unload in
  // between.
  engine::Ref<ContentData> level = sequence->GetLevel(save ? save->LevelToLoad : 0);
  auto load = [level, continueLater = ContinueLater()] {
    LoaderManager::SLoad(level.get(), nullptr, nullptr, [continueLater](ContentData*) { continueLater(); });
  };
  // With no registered loader the unload is skipped and the load starts directly.
  if (LoaderManager* loader = LoaderManager::RegisteredInstance()) loader->UnloadAllLevels(load);
  else load();
}

}  // namespace CorvalleFramework
