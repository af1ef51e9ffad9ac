#pragma once
#include <string>
#include <vector>

#include "engine/services/JsonLinesFile.h"
#include "engine/services/haptics/Haptics.h"

namespace engine {

struct HapticRecord {
  enum class Kind { Preset, Clip, Stop };
  Kind kind = Kind::Preset;
  HapticPreset preset = HapticPreset::None;
  std::string clip;  // the clip asset's name
};

// Keeps what it was asked to play, in order, and appends each call to "haptics.jsonl".
class RecordingHaptics : public Haptics {
 public:
  void PlayPreset(HapticPreset preset) override;
  void PlayClip(const HapticClip& clip) override;
  void Stop() override;

  const std::vector<HapticRecord>& records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  std::vector<HapticRecord> records_;
  JsonLinesFile journal_{"haptics.jsonl"};
};

}  // namespace engine
