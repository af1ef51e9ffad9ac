#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Slider;
}
namespace CorvalleTools::AudioManager {
class AudioObject;
}

namespace CorvalleTools {

// Demo buttons over the audio manager: volume, mutes, the two music entries and two effects.
class ExampleUIManager : public engine::Behaviour {
  GM_OBJECT(ExampleUIManager, engine::Behaviour)
 public:
  engine::Ref<AudioManager::AudioObject> spatializedAudioObject;
  engine::Ref<engine::Slider> volumeSlider;
  bool _muteMusic = false;
  bool _muteSFX = false;

  void OnVolumeSliderChange();
  void OnBtnMuteMusic();
  void OnBtnMusic1();
  void OnBtnPauseMusic1();
  void OnBtnResumeMusic1();
  void OnBtnMusic2();
  void OnBtnPauseMusic2();
  void OnBtnResumeMusic2();
  void OnBtnMuteSFX();
  void OnBtnLaser();
  void OnBtnPowerup();
};

}  // namespace CorvalleTools
