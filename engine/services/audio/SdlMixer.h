#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/services/audio/AudioMixer.h"

namespace engine {

// Plays audio sources through an SDL2 audio device. Mixing happens on the main thread: each
// frame tops the device's queue up to a short lead, reading every playing source's clip,
// volume, pitch, mute and loop as they are then. WAV clips load from the assets folder on
// first play and stay cached.
class SdlMixer : public AudioMixer {
 public:
  static constexpr int kRate = 44100;

  // None with `error` set when there is no audio device.
  static std::unique_ptr<SdlMixer> Open(std::string assetsRoot, std::string& error);
  ~SdlMixer() override;

  void OnPlay(AudioSource& source) override;
  void OnPause(AudioSource& source) override;
  void OnUnPause(AudioSource& source) override;
  void OnStop(AudioSource& source) override;
  void Advance(double dt) override;
  void SetSuspended(bool suspended) override;

  int voiceCount() const { return static_cast<int>(voices_.size()); }
  // The next `frames` stereo frames of every playing source, moving each on; Advance sends
  // these to the device.
  void Mix(std::vector<float>& out, int frames);

 private:
  struct Voice {
    Ref<AudioSource> source;
    const std::vector<float>* samples = nullptr;  // stereo frames at kRate
    double position = 0.0;                        // in frames
  };
  SdlMixer(std::uint32_t device, std::string root) : device_(device), root_(std::move(root)) {}
  const std::vector<float>* Samples(const std::string& file);

  std::uint32_t device_ = 0;
  std::string root_;
  std::map<std::string, std::vector<float>> clips_;  // empty vector: the file did not load
  std::vector<Voice> voices_;
  std::vector<float> buffer_;
};

}  // namespace engine
