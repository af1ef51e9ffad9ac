#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/services/audio/AudioClip.h"

namespace engine {

// Plays one clip at a time through the current mixer.
class AudioSource : public Behaviour {
  GM_OBJECT(AudioSource, Behaviour)
 public:
  Ref<AudioClip> clip;
  float volume = 1.f;
  float pitch = 1.f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float spatialBlend = 0.f;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class SilentMixer;
  friend class SdlMixer;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.f;
};

}  // namespace engine
