#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Waits for the end of a level's intro; no chain of the game uses it.
class LevelIntroHandler : public FrameworkHandler {
 public:
  void Execute() override;
  void AtCinematicEnd() { Continue(); }
};

}  // namespace CorvalleFramework
