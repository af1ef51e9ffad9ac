#include "engine/services/haptics/RecordingHaptics.h"

#include "engine/services/haptics/HapticClip.h"

namespace engine {

void RecordingHaptics::PlayPreset(HapticPreset preset) {
  records_.push_back({HapticRecord::Kind::Preset, preset, {}});
  journal_.Append({{"call", "PlayPreset"}, {"preset", static_cast<int>(preset)}});
}

void RecordingHaptics::PlayClip(const HapticClip& clip) {
  records_.push_back({HapticRecord::Kind::Clip, HapticPreset::None, clip.name()});
  journal_.Append({{"call", "PlayClip"}, {"clip", clip.name()}});
}

void RecordingHaptics::Stop() {
  records_.push_back({HapticRecord::Kind::Stop, HapticPreset::None, {}});
  journal_.Append({{"call", "Stop"}});
}

}  // namespace engine
