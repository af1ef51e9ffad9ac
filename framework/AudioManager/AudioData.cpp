/*
 * Describes one sound and chooses the clip for each play. The id derived from the asset name is
 * what the manager matches against id strings and enum names. Picking keeps a position and the
 * last clip between calls, so its result depends on earlier plays.
 */
#include "framework/AudioManager/AudioData.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace CorvalleTools::AudioManager {

std::string ToString(SFX sound) { return sound == SFX::Laser ? "Laser" : sound == SFX::PowerUp ? "PowerUp" : ""; }
std::string ToString(Music sound) {
  return sound == Music::Music_1 ? "Music_1" : sound == Music::Music_2 ? "Music_2" : "";
}

GM_REGISTER(AudioData, "CorvalleTools.AudioManager.AudioData") {
  t.Field("multi", &AudioData::multi);
  t.Field("audioClip", &AudioData::audioClip);
  t.Field("shuffleMode", &AudioData::shuffleMode);
  t.Field("audioClips", &AudioData::audioClips);
  t.Field("channel", &AudioData::channel);
  t.Field("playOnAwake", &AudioData::playOnAwake);
  t.Field("loop", &AudioData::loop);
  t.Field("volumeRatio", &AudioData::volumeRatio);
  t.Field("volume", &AudioData::volume);
  t.Field("pitch", &AudioData::pitch);
  t.Field("spatialBlend", &AudioData::spatialBlend);
}

std::string AudioData::ID() const {
  std::string id = name();
  // An asset named "Music 1" gets the id "Music_1", the same text as the enum value's name.
  std::replace(id.begin(), id.end(), ' ', '_');
  return id;
}

engine::AudioClip* AudioData::PickClip() {
  if (!multi) return audioClip.get();
  const int n = static_cast<int>(audioClips.size());
  if (n == 0) return nullptr;
  engine::AudioClip* pick = nullptr;
  switch (shuffleMode) {
    case ShuffleModes::Order:
      // Wrapped before use, as the list may have shrunk since the last call: position 4 with 3
      // clips becomes 1.
      clipIndex_ %= n;
      pick = audioClips[clipIndex_].get();
      clipIndex_ = (clipIndex_ + 1) % n;
      break;
    case ShuffleModes::Random:
      pick = audioClips[engine::Random::Range(0, n)].get();
      break;
    case ShuffleModes::RandomWithoutRepetitions: {
      std::vector<engine::AudioClip*> available;
      // Compares clips, not positions: from [A, A, B] after A, only B is left.
      for (auto& c : audioClips)
        if (c.get() != previous_.get()) available.push_back(c.get());
      // Every entry is the last clip, so repeating it is the only choice.
      if (available.empty()) available.push_back(audioClips[0].get());
      pick = available[engine::Random::Range(0, static_cast<int>(available.size()))];
      break;
    }
  }
  // Stored in each shuffle mode, so a switch to RandomWithoutRepetitions already knows the last
  // clip.
  previous_ = pick;
  return pick;
}

}  // namespace CorvalleTools::AudioManager
