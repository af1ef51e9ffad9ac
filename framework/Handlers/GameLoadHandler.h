#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Loads the content of the saved level behind the loading screen.
class GameLoadHandler : public FrameworkHandler {
 public:
  explicit GameLoadHandler(bool forceLevelReload) : _forceLevelReload(forceLevelReload) {}
  void Execute() override;

  bool ForceLevelReload() const { return _forceLevelReload; }

 private:
  bool _forceLevelReload;
};

}  // namespace CorvalleFramework
