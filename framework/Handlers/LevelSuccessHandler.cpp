/*
 * Advances the saved level number, held at kMaxLevelToLoad, and writes it before the curtain
 * closes, so a load later in the chain reads the new number. Without a player save the chain still
 * goes on.
 */
#include "framework/Handlers/LevelSuccessHandler.h"

#include "engine/core/Debug.h"
#include "framework/Handlers/CurtainSteps.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

void LevelSuccessHandler::Execute() {
  engine::Debug::Log("Level Success");
  if (PlayerSave* save = SaveMaster::PlayerSave()) {
    if (save->LevelToLoad < PlayerSave::kMaxLevelToLoad) save->LevelToLoad += 1;
    save->Save();
  } else {
    engine::Debug::LogError("[Framework] No player save: the next level is not recorded");
  }
  CloseCurtain(ContinueLater());
}

void LevelSuccessHandler::MenuVictoryClosed() { CloseCurtain(ContinueLater()); }

}  // namespace CorvalleFramework
