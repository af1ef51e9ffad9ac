/*
 * Looks the curtain up afresh for each step and hands it the callback; when none is found the
 * callback runs here, so a waiting chain does not stall.
 */
#include "framework/Handlers/CurtainSteps.h"

#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace CorvalleFramework {

namespace {
Screens::Curtain* Curtain() { return Seam::Find<Screens::Curtain>(Screens::Names::Transitioner); }
}  // namespace

void CloseCurtain(std::function<void()> onEnd) {
  if (Screens::Curtain* curtain = Curtain()) curtain->Close(std::move(onEnd));
  else if (onEnd) onEnd();
}

void OpenCurtain(std::function<void()> onEnd) {
  if (Screens::Curtain* curtain = Curtain()) curtain->Open(std::move(onEnd));
  else if (onEnd) onEnd();
}

}  // namespace CorvalleFramework
