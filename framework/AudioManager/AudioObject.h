/*
 * Declares a behaviour that keeps one current AudioData, a channel and a base volume, with
 * playback calls on top of them. Play has two forms, one given its data and one without.
 */
#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/services/audio/AudioSource.h"
#include "framework/AudioManager/AudioData.h"

namespace CorvalleTools::AudioManager {

// Plays AudioData through the audio source on its object (added when missing).
class AudioObject : public engine::Behaviour {
  GM_OBJECT(AudioObject, engine::Behaviour)
 public:
  // Default of both volume and pitch in Play, so an omitted argument arrives as 999 and can not be
  // told from an explicit 999.
  static constexpr float kUseDataValue = 999.f;

  engine::Ref<AudioData> currentAudioData;
  bool canOverride = false;
  Channels channel = Channels::SFX;

  void Awake() override;
  void Start() override;

  void Setup(Channels channel);
  void SetOverride(bool canOverride) { this->canOverride = canOverride; }
  void Play(AudioData& data, float volume = kUseDataValue, float pitch = kUseDataValue);
  void Play(float volume = kUseDataValue, float pitch = kUseDataValue);
  void Pause();
  void Resume();
  void Stop();
  void ChangeVolume(float globalVolume);
  void Mute(bool mute);

  engine::AudioSource* source();
  float baseVolume() const { return _baseVolume; }

 private:
  engine::Ref<engine::AudioSource> source_;
  float _baseVolume = 1.f;
};

}  // namespace CorvalleTools::AudioManager
