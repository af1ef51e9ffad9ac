#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Frame-rate sampling for analytics on, play started in the level.
class StartPlayingHandler : public FrameworkHandler {
 public:
  void Execute() override;
};

}  // namespace CorvalleFramework
