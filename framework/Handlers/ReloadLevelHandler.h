#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Unloads every loaded content and loads the level of the saved level number.
class ReloadLevelHandler : public FrameworkHandler {
 public:
  void Execute() override;
};

}  // namespace CorvalleFramework
