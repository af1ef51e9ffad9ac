#include "framework/Handlers/ReadyToPlayHandler.h"

#include "engine/core/Debug.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace CorvalleFramework {

void ReadyToPlayHandler::Execute() {
  engine::Debug::Log("Ready to play");
  if (auto* input = Seam::Require<LevelFlow::TouchInput>(LevelFlow::Names::TouchInputHandler, "touch input on"))
    input->SetActive(true);
  // Without a start screen nothing would ever hide it: play goes on at once.
  if (auto* menu = Seam::Require<Screens::Menu>(Screens::Names::MenuStart, "the start screen"))
    menu->Show(ContinueLater());
  else
    Continue();
}

}  // namespace CorvalleFramework
