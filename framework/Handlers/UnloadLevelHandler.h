#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Unloads the first loaded level scene of the level sequence; no chain of the game uses it.
class UnloadLevelHandler : public FrameworkHandler {
 public:
  void Execute() override;
};

}  // namespace CorvalleFramework
