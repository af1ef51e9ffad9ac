#pragma once
#include "engine/reflect/TypeRegistry.h"

namespace CorvalleFramework {

// The player's game options, kept in the user save.
class GameOptionData {
  GM_RECORD(GameOptionData, engine::NoBase)
 public:
  bool IsSoundMuted = false;
  bool IsMusicMuted = false;
  bool HapticsEnabled = true;

  void Reset() { *this = GameOptionData{}; }
};

}  // namespace CorvalleFramework
