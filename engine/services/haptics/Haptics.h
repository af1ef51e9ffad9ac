#pragma once
#include <memory>

#include "engine/services/haptics/HapticPreset.h"

namespace engine {

class HapticClip;

// The device's haptics. Code plays through Haptics::Current(); headless runs and tests get
// the recording backend until another is installed.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void PlayPreset(HapticPreset preset) = 0;
  virtual void PlayClip(const HapticClip& clip) = 0;
  virtual void Stop() = 0;

  static Haptics& Current();
  // Replaces the backend until the engine is torn down (then the recording one returns).
  static void Install(std::unique_ptr<Haptics> backend);
};

}  // namespace engine
