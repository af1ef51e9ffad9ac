/*
 * Covers the view with the loading screen before the splash screen is disposed of, then picks a
 * level from the sequence by its saved number and starts the load. The chain goes on from the
 * load's callback, not from Execute.
 */
#include "framework/Handlers/GameLoadHandler.h"

#include "engine/core/Debug.h"
#include "framework/AppStart/FrameworkSettings.h"
#include "framework/AppStart/SceneLoadingScreen.h"
#include "framework/AppStart/SplashScreen.h"
#include "framework/LoaderManager/LoaderManager.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

using CorvalleTools::LoaderManager::ContentData;
using CorvalleTools::LoaderManager::LoaderManager;

void GameLoadHandler::Execute() {
  engine::Debug::Log("Game Load");
  if (SceneLoadingScreen* screen = SceneLoadingScreen::Instance()) screen->Show();
  SplashScreen::Dispose();

  const SceneSettings* settings = FrameworkSettings::SceneSettings();
  LevelSequence* sequence = settings ? settings->LevelSequence() : nullptr;
  // Nothing can be loaded without a sequence: the stall is reported and the chain stops here.
  if (!sequence) {
    LoaderManager::ReportStall("no level sequence in the framework's scene settings");
    return;
  }
  const PlayerSave* save = SaveMaster::PlayerSave();
  // A missing player save counts as level number 0.
  ContentData* level = sequence->GetLevel(save ? save->LevelToLoad : 0);
  auto continueLater = ContinueLater();
  LoaderManager::SLoad(level, nullptr, &SceneLoadingScreen::UpdateProgress, [continueLater](ContentData*) {
    engine::Debug::Log("Finished Loading");
    continueLater();
  });
}

}  // namespace CorvalleFramework
