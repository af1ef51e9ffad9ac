#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Records the session once per run: session count, last time played, haptics option.
class AppStartHandler : public FrameworkHandler {
 public:
  void Execute() override;

  // Set on the first run of the handler in this app run.
  static bool IsDone();
};

}  // namespace CorvalleFramework
