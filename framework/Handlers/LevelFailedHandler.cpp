/*
 * Shows the defeat screen with a callback that closes the curtain and then continues the chain.
 * Without that screen the callback runs at once, so a missing screen does not hold the chain.
 */
#include "framework/Handlers/LevelFailedHandler.h"

#include "engine/core/Debug.h"
#include "framework/AnalyticsService.h"
#include "framework/Handlers/CurtainSteps.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace CorvalleFramework {

void LevelFailedHandler::Execute() {
  engine::Debug::Log("Level Failed");
  AnalyticsService::OnLevelFail();
  auto closeAndContinue = [continueLater = ContinueLater()] { CloseCurtain(continueLater); };
  if (auto* menu = Seam::Require<Screens::Menu>(Screens::Names::MenuDefeat, "the defeat screen"))
    menu->Show(closeAndContinue);
  else
    closeAndContinue();
}

}  // namespace CorvalleFramework
