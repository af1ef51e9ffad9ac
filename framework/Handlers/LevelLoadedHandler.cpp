/*
 * Makes sure the curtain is closed before the loading screen goes, so the staged start is not
 * seen, then opens it and continues. A missing curtain or level controller skips its own step and
 * the chain still goes on.
 */
#include "framework/Handlers/LevelLoadedHandler.h"

#include "engine/core/Debug.h"
#include "framework/AppStart/SceneLoadingScreen.h"
#include "framework/Handlers/CurtainSteps.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace CorvalleFramework {

void LevelLoadedHandler::Execute() {
  engine::Debug::Log("Level Loaded");
  // The callback's shared pointer keeps the handler alive while the curtain moves;
  // shared_from_this needs a handler owned by a shared_ptr.
  auto self = std::static_pointer_cast<LevelLoadedHandler>(shared_from_this());
  auto* curtain = Seam::Find<Screens::Curtain>(Screens::Names::Transitioner);
  if (curtain && !curtain->IsClosed()) curtain->Close([self] { self->StartLevelBehindCurtain(true); });
  else StartLevelBehindCurtain(curtain != nullptr);
}

void LevelLoadedHandler::StartLevelBehindCurtain(bool withCurtain) {
  if (SceneLoadingScreen* screen = SceneLoadingScreen::Instance()) screen->Hide();
  auto continueLater = ContinueLater();
  auto started = [withCurtain, continueLater] {
    if (withCurtain) OpenCurtain(continueLater);
    else continueLater();
  };
  auto* level = Seam::Require<LevelFlow::Level>(LevelFlow::Names::LevelController, "the staged level start");
  if (level) level->Initializing(started);
  else started();
}

}  // namespace CorvalleFramework
