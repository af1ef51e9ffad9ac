#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/services/JsonLinesFile.h"
#include "engine/services/audio/AudioMixer.h"

namespace engine {

struct AudioRecord {
  enum class Kind { Play, Pause, UnPause, Stop };
  Kind kind = Kind::Play;
  std::string source;  // the source's object name
  std::string clip;    // the clip's name, empty without a clip
  float volume = 0.f;
  float pitch = 0.f;
  bool mute = false;
};

// Plays nothing but keeps time: each playing source's position advances with real time
// times its pitch, ending (or wrapping, when looping) at the clip's length. Every call is
// kept in memory and appended to "audio.jsonl".
class SilentMixer : public AudioMixer {
 public:
  static constexpr const char* kJournalFile = "audio.jsonl";

  void OnPlay(AudioSource& source) override;
  void OnPause(AudioSource& source) override;
  void OnUnPause(AudioSource& source) override;
  void OnStop(AudioSource& source) override;
  void Advance(double dt) override;

  const std::vector<AudioRecord>& records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  void Record(AudioRecord::Kind kind, AudioSource& source);
  std::vector<Ref<AudioSource>> playing_;
  std::vector<AudioRecord> records_;
  JsonLinesFile journal_{kJournalFile};
};

}  // namespace engine
