/*
 * Covers the view and hides the menus, then compares the loader's content with the scenes of the
 * sequence. The first match is unloaded and the chain continues from the unload's callback. With
 * no match, no sequence or no loader, it continues at once.
 */
#include "framework/Handlers/UnloadLevelHandler.h"

#include "engine/core/Debug.h"
#include "framework/AppStart/FrameworkSettings.h"
#include "framework/AppStart/SceneLoadingScreen.h"
#include "framework/LoaderManager/LoaderManager.h"
#include "framework/LoaderManager/SceneData.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace CorvalleFramework {

using CorvalleTools::LoaderManager::ContentData;
using CorvalleTools::LoaderManager::LoaderManager;
using CorvalleTools::LoaderManager::SceneData;

void UnloadLevelHandler::Execute() {
  engine::Debug::Log("Unload levels");
  if (SceneLoadingScreen* screen = SceneLoadingScreen::Instance()) screen->Show();
  if (auto* menus = Seam::Require<Screens::MenuRegistry>(Screens::Names::MenuManager, "hiding every menu"))
    menus->HideAllMenusImmediately();
  const SceneSettings* settings = FrameworkSettings::SceneSettings();
  LevelSequence* sequence = settings ? settings->LevelSequence() : nullptr;
  LoaderManager* loader = LoaderManager::RegisteredInstance();
  if (sequence && loader) {
    const std::vector<SceneData*> levels = sequence->GetLevelsData<SceneData>();
    for (ContentData* loaded : loader->GetAllLoadedLevelData()) {
      // Loaded content of other kinds is left alone.
      if (!dynamic_cast<SceneData*>(loaded)) continue;
      for (const SceneData* level : levels) {
        // Entries match by Id, not by pointer; null entries in the sequence are skipped.
        if (!level || level->Id() != loaded->Id()) continue;
        loader->Unload(loaded, [continueLater = ContinueLater()](const std::string&) { continueLater(); });
        // Leaves both loops, so one scene at most is unloaded and the Continue below does not run
        // as well.
        return;
      }
    }
  }
  Continue();
}

}  // namespace CorvalleFramework
