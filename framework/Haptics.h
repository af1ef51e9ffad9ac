#pragma once
#include "engine/services/haptics/HapticPreset.h"

namespace CorvalleFramework {

// The gate in front of the device's haptics for gameplay pulses: nothing while the option
// is off, at most one pulse per MIN_DELAY_HAPTICS of scaled time unless forced, and always
// the light impact.
class Haptics {
 public:
  static constexpr double MIN_DELAY_HAPTICS = 0.1;
  static constexpr bool AUTHORIZE_MORE_VIBRATION_FOR_ANDROID = false;

  static bool UseHaptics();
  static void SetUseHaptics(bool use);

  // True when a pulse was played.
  static bool PlayHaptic(engine::HapticPreset type, bool force = false);
};

}  // namespace CorvalleFramework
