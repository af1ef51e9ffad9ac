#pragma once
#include <memory>

namespace engine {

class AudioSource;

// Where audio sources send their sound. Headless runs and tests get the silent mixer;
// an SDL2 device may be installed instead.
class AudioMixer {
 public:
  virtual ~AudioMixer() = default;
  virtual void OnPlay(AudioSource& source) = 0;
  virtual void OnPause(AudioSource& source) = 0;
  virtual void OnUnPause(AudioSource& source) = 0;
  virtual void OnStop(AudioSource& source) = 0;
  // Moves playback on by `dt` seconds of real time; once per frame.
  virtual void Advance(double dt) = 0;
  // While the app is in the background, a device stops sounding; playback resumes after.
  virtual void SetSuspended(bool /*suspended*/) {}

  static AudioMixer& Current();
  static void Install(std::unique_ptr<AudioMixer> mixer);
};

}  // namespace engine
