#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// The level is lost: the failure is reported, the defeat screen shown, and when it starts
// hiding the curtain closes.
class LevelFailedHandler : public FrameworkHandler {
 public:
  void Execute() override;
};

}  // namespace CorvalleFramework
