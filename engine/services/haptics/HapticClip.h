#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// An authored haptic pattern; the device backend plays its data file.
class HapticClip : public Asset {
  GM_OBJECT(HapticClip, Asset)
 public:
  std::string data;        // pattern file under assets/
  float duration = 0.f;    // seconds, for backends that cannot read the file
};

}  // namespace engine
