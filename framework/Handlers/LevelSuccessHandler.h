#pragma once
#include "framework/FrameworkHandler.h"

namespace CorvalleFramework {

// The level is won: the next level number is saved and the curtain closes.
class LevelSuccessHandler : public FrameworkHandler {
 public:
  void Execute() override;
  // Closes the curtain and goes on; called by nothing in the game (no result screen is shown).
  void MenuVictoryClosed();
};

}  // namespace CorvalleFramework
