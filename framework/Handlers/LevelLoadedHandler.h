#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// Brings the freshly loaded level up behind the closed curtain: the level's staged start,
// then the curtain opens.
class LevelLoadedHandler : public FrameworkHandler {
 public:
  void Execute() override;

 private:
  void StartLevelBehindCurtain(bool withCurtain);
};

}  // namespace CorvalleFramework
