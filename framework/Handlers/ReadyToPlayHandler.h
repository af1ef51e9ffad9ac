#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Touch input on and the start screen shown; goes on when that screen starts hiding.
class ReadyToPlayHandler : public FrameworkHandler {
 public:
  void Execute() override;
};

}  // namespace CorvalleFramework
