#pragma once
#include "engine/object/Behaviour.h"
#include "engine/services/haptics/HapticPreset.h"

namespace CorvalleTools {

// A test scene's key: Space adds metal to the counter on screen and plays a haptic.
class Tests : public engine::Behaviour {
  GM_OBJECT(Tests, engine::Behaviour)
 public:
  float _currentCurrency = 0.f;
  float _currencyAmount = 100.f;
  engine::HapticPreset _haptic = engine::HapticPreset::LightImpact;

  void Test();
  void Update() override;
};

}  // namespace CorvalleTools
