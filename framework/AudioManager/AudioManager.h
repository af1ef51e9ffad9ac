/*
 * Declares the manager's interface and the state behind it. Playing, pausing, resuming and
 * stopping can be asked for by a sound's data, its id or an enum value, the last two being looked
 * up first. Configuration is kept apart from the runtime pools, which Setup derives from it.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "framework/AudioManager/AudioObject.h"

namespace CorvalleTools::AudioManager {

// Plays sounds through pools of audio objects per channel, reused round robin, with a
// mute per channel and a global volume. Volume or pitch 999: the sound's own value.
class AudioManager : public Core::Singleton<AudioManager> {
  GM_OBJECT(AudioManager, Core::Singleton<AudioManager>)
 public:
  // The configured side of a channel. Its first sound must be set, because the channel value is
  // taken from it; otherwise Setup warns and makes no pool.
  struct ChannelData {
    GM_RECORD(ChannelData, engine::NoBase)
   public:
    std::string name;
    // Limited to 1 through 999 when the pool is built.
    int maxAudioSources = 1;
    // Copied to each object of the pool.
    bool canOverride = false;
    std::vector<engine::Ref<AudioData>> audioDataList;
  };
  // The runtime pool: the front object plays next and then moves to the back.
  struct Channel {
    Channels channel = Channels::SFX;
    std::deque<engine::Ref<AudioObject>> audioObjects;
  };
  static constexpr float kUseDataValue = AudioObject::kUseDataValue;

  // Factor applied on each play; at 0, sounds run but stay silent until a value is loaded or
  // ChangeVolume is called.
  float globalVolume = 0.f;
  std::vector<ChannelData> channelsData;

  void Awake() override;
  void Setup();

  void Play(AudioData& data, float volume = kUseDataValue, float pitch = kUseDataValue);
  void Play(const std::string& id, float volume = kUseDataValue, float pitch = kUseDataValue);
  void Play(SFX sound, float volume = kUseDataValue, float pitch = kUseDataValue);
  void Play(Music sound, float volume = kUseDataValue, float pitch = kUseDataValue);
  // The caller picks the object that sounds, and with it the position.
  void PlaySpatialized(AudioData& data, AudioObject& audioObject, float volume = kUseDataValue,
                       float pitch = kUseDataValue);
  void PlaySpatialized(const std::string& id, AudioObject& audioObject, float volume = kUseDataValue,
                       float pitch = kUseDataValue);
  void PlaySpatialized(SFX sound, AudioObject& audioObject, float volume = kUseDataValue,
                       float pitch = kUseDataValue);
  void PlaySpatialized(Music sound, AudioObject& audioObject, float volume = kUseDataValue,
                       float pitch = kUseDataValue);
  void Pause(AudioData& data);
  void Pause(const std::string& id);
  void Pause(SFX sound);
  void Pause(Music sound);
  void Resume(AudioData& data);
  void Resume(const std::string& id);
  void Resume(SFX sound);
  void Resume(Music sound);
  void Stop(AudioData& data);
  void Stop(const std::string& id);
  void Stops(SFX sound);
  void Stops(Music sound);
  void StopAll();
  void ChangeVolume(float volume);
  void Mute(Channels channel, bool mute);
  void MuteAllChannels(bool mute);
  // Adding an object that is already listed has no effect.
  void AddAudioObject(AudioObject& audioObject);

  // Setup clears and refills this list, so pointers to its elements must not be kept across a
  // setup.
  const std::vector<Channel>& channels() const { return _channels; }
  const std::vector<engine::Ref<AudioObject>>& allAudioObjects() const { return _allAudioObjects; }

 private:
  AudioData* Find(const std::string& id) const;
  Channel* ChannelOf(Channels c);
  AudioObject* Current(AudioData& data);
  template <class E>
  void PlaySpatializedNamed(E sound, AudioObject& audioObject, float volume, float pitch);
  std::vector<Channel> _channels;
  std::vector<engine::Ref<engine::GameObject>> _channelHolders;  // made by Setup, replaced by the next
  // The configured sounds in channel order; id lookups search this list.
  std::vector<engine::Ref<AudioData>> _allAudioData;
  // The pooled objects and those added through AddAudioObject.
  std::vector<engine::Ref<AudioObject>> _allAudioObjects;
};

}  // namespace CorvalleTools::AudioManager
