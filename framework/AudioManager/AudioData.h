#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/services/audio/AudioClip.h"
#include "framework/AudioManager/Channels.h"

namespace CorvalleTools::AudioManager {

// One sound: a clip or several with a picking mode, its channel and default settings.
class AudioData : public engine::Asset {
  GM_OBJECT(AudioData, engine::Asset)
 public:
  enum class ShuffleModes { Order = 0, Random = 1, RandomWithoutRepetitions = 2 };

  bool multi = false;
  engine::Ref<engine::AudioClip> audioClip;
  ShuffleModes shuffleMode = ShuffleModes::Order;
  std::vector<engine::Ref<engine::AudioClip>> audioClips;
  Channels channel = Channels::SFX;
  bool playOnAwake = false;
  bool loop = false;
  float volumeRatio = 1.f;
  float volume = 1.f;
  float pitch = 1.f;
  float spatialBlend = 0.f;  // above 0: a spatialized sound

  // The asset's name with blanks as "_".
  std::string ID() const;
  // The clip to play now: the single one, or the next by the shuffle mode.
  engine::AudioClip* PickClip();

 private:
  int clipIndex_ = 0;
  engine::Ref<engine::AudioClip> previous_;
};

}  // namespace CorvalleTools::AudioManager
