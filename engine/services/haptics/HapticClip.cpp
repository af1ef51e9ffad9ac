#include "engine/services/haptics/HapticClip.h"

namespace engine {

GM_REGISTER(HapticClip, "HapticClip") {
  t.Field("data", &HapticClip::data);
  t.Field("duration", &HapticClip::duration);
}

}  // namespace engine
