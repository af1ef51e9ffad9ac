/*
 * Plays one sound at a time through an audio source on its own object, which is found or created
 * on demand. Playing stores the data, picks a clip and multiplies the sound's volume, its ratio
 * and the manager's global volume. The volume before ratio and global is remembered, so a later
 * global change can be applied to a running sound. Objects that start with data, or first receive
 * a spatialized sound, register themselves with the manager.
 */
#include "framework/AudioManager/AudioObject.h"

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "framework/AudioManager/AudioManager.h"

namespace CorvalleTools::AudioManager {

GM_REGISTER(AudioObject, "CorvalleTools.AudioManager.AudioObject") {
  t.Field("currentAudioData", &AudioObject::currentAudioData);
  t.Field("canOverride", &AudioObject::canOverride);
  t.Field("channel", &AudioObject::channel);
}

engine::AudioSource* AudioObject::source() {
  if (!source_) {
    engine::AudioSource* s = gameObject()->GetComponent<engine::AudioSource>();
    if (!s) {
      s = gameObject()->AddComponent<engine::AudioSource>();
      // A source created here stays silent until Play is called.
      s->playOnAwake = false;
    }
    source_ = s;
  }
  return source_.get();
}

void AudioObject::Awake() { source(); }

void AudioObject::Start() {
  if (currentAudioData) Setup(currentAudioData->channel);
}

void AudioObject::Setup(Channels c) {
  channel = c;
  if (auto* manager = AudioManager::RegisteredInstance()) manager->AddAudioObject(*this);
}

void AudioObject::Play(AudioData& data, float volume, float pitch) {
  // Has to precede the assignment below, because missing data is what marks the first sound.
  if (!currentAudioData && data.spatialBlend != 0.f) Setup(data.channel);
  currentAudioData = &data;
  Play(volume, pitch);
}

void AudioObject::Play(float volume, float pitch) {
  AudioData* data = currentAudioData.get();
  if (!data) {
    engine::Debug::LogError("No audio data is attached to " + name());
    return;
  }
  engine::AudioSource* s = source();
  // Without canOverride, a source still sounding the data's single clip is left to finish.
  if (!canOverride && s->isPlaying() && s->clip.get() == data->audioClip.get()) return;
  s->clip = data->PickClip();
  const AudioManager* manager = AudioManager::RegisteredInstance();
  // With no manager registered the factor is 0, so the sound runs silently.
  const float global = manager ? manager->globalVolume : 0.f;
  if (volume == kUseDataValue) {
    // Volume 0.8, ratio 0.5 and global 0.5 give 0.2, with 0.8 kept as base; ChangeVolume(1) then
    // gives 0.4.
    s->volume = data->volume * data->volumeRatio * global;
    _baseVolume = data->volume;
  } else {
    s->volume = data->volumeRatio * volume * global;
    _baseVolume = volume;
  }
  s->pitch = pitch == kUseDataValue ? data->pitch : pitch;
  s->playOnAwake = data->playOnAwake;
  s->loop = data->loop;
  s->spatialBlend = data->spatialBlend;
  s->Play();
}

void AudioObject::Pause() { source()->Pause(); }

void AudioObject::Resume() {
  engine::AudioSource* s = source();
  if (s->isPlaying()) return;
  // A paused source continues where it was; otherwise the source starts its present clip again,
  // without a new pick or volume.
  if (s->isPaused()) s->UnPause();
  else s->Play();
}

void AudioObject::Stop() {
  if (source()->isPlaying() || source()->isPaused()) source()->Stop();
}

void AudioObject::ChangeVolume(float global) {
  engine::AudioSource* s = source();
  if (!s->isPlaying()) return;
  const float ratio = currentAudioData ? currentAudioData->volumeRatio : 1.f;
  s->volume = _baseVolume * ratio * global;
}

void AudioObject::Mute(bool mute) { source()->mute = mute; }

}  // namespace CorvalleTools::AudioManager
