/*
 * Registers the clip and source fields under their names and runs the play, pause and stop states
 * of a source. Each method updates the source's own flags first and then tells the current mixer,
 * which reads those flags and moves the time on.
 */
#include "engine/services/audio/AudioSource.h"

#include "engine/object/GameObject.h"
#include "engine/services/audio/AudioMixer.h"

namespace engine {

GM_REGISTER(AudioClip, "AudioClip") {
  t.Field("file", &AudioClip::file);
  t.Field("length", &AudioClip::length);
}

GM_REGISTER(AudioSource, "AudioSource") {
  t.Field("clip", &AudioSource::clip);
  t.Field("volume", &AudioSource::volume);
  t.Field("pitch", &AudioSource::pitch);
  t.Field("loop", &AudioSource::loop);
  t.Field("mute", &AudioSource::mute);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Field("spatialBlend", &AudioSource::spatialBlend);
}

void AudioSource::Play() {
  time_ = 0.f;
  paused_ = false;
  // Without a clip the source does not count as playing, though the mixer is still told.
  playing_ = clip.get() != nullptr;
  AudioMixer::Current().OnPlay(*this);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  // playing_ stays true during a pause; SdlMixer drops voices whose source has it false, and the
  // position would go with them.
  paused_ = true;
  AudioMixer::Current().OnPause(*this);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  AudioMixer::Current().OnUnPause(*this);
}

void AudioSource::Stop() {
  // Returning early when idle means that disabling a silent source does not reach the mixer.
  if (!playing_ && !paused_) return;
  playing_ = paused_ = false;
  time_ = 0.f;
  AudioMixer::Current().OnStop(*this);
}

void AudioSource::OnEnable() {
  // Runs on every enable, so a source that is disabled and enabled again starts its clip from the
  // beginning.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
