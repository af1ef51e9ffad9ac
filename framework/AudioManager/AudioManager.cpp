/*
 * Builds a pool of audio objects per configured channel and routes sound requests to them. A
 * request by id or enum value is first resolved to its AudioData and then takes the same path as a
 * request by data: the data's channel selects the pool, whose front object plays. Pause, resume
 * and stop search that pool for an object holding the data. Stop-all, volume and mute instead walk
 * one list of all objects, which also holds those that registered themselves. Setup must have run
 * before pooled sounds can play.
 */
#include "framework/AudioManager/AudioManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/object/GameObject.h"

namespace CorvalleTools::AudioManager {

GM_REGISTER(AudioManager::ChannelData, "CorvalleTools.AudioManager.AudioManager.ChannelData") {
  t.Field("name", &ChannelData::name);
  t.Field("maxAudioSources", &ChannelData::maxAudioSources);
  t.Field("canOverride", &ChannelData::canOverride);
  t.Field("audioDataList", &ChannelData::audioDataList);
}

GM_REGISTER(AudioManager, "CorvalleTools.AudioManager.AudioManager") {
  t.Field("globalVolume", &AudioManager::globalVolume);
  t.Field("channelsData", &AudioManager::channelsData);
}

void AudioManager::Awake() {
  Singleton<AudioManager>::Awake();
  // Only the registered instance builds pools; a duplicate would otherwise create a second set of
  // objects.
  if (RegisteredInstance() == this) Setup();
}

// Derives the sound list and the pools from channelsData, so changes to that configuration take
// effect only when this runs again.
void AudioManager::Setup() {
  // A second setup replaces the channels of the first instead of adding to them; audio
  // objects registered from elsewhere stay.
  for (const Channel& old : _channels)
    for (const engine::Ref<AudioObject>& o : old.audioObjects) std::erase(_allAudioObjects, o);
  for (const engine::Ref<engine::GameObject>& holder : _channelHolders)
    if (holder) engine::Object::Destroy(holder.get());
  // Cleared only now, because the loops above read the old channels and holders to find what to
  // remove.
  _channelHolders.clear();
  _channels.clear();
  _allAudioData.clear();
  // Collects sounds from entries that get no pool below too, so they can still be found by id and
  // played on a caller's own audio object.
  for (auto& c : channelsData)
    for (auto& d : c.audioDataList)
      if (d) _allAudioData.push_back(d);
  for (auto& c : channelsData) {
    if (c.audioDataList.empty() || !c.audioDataList.front()) {
      engine::Debug::LogWarning("Audio channel " + c.name + " has no sound to take its channel from");
      continue;
    }
    Channel channel;
    // The first sound decides the pool's channel, and the entry's name only labels objects. The
    // other sounds are played by their own channel value, whichever entry lists them.
    channel.channel = c.audioDataList.front()->channel;
    engine::GameObject* holder = engine::GameObject::Create(c.name, transform());
    _channelHolders.emplace_back(holder);
    // At least one object per pool: 0 or a negative count becomes 1, and 5000 becomes 999.
    const int n = std::clamp(c.maxAudioSources, 1, 999);
    for (int i = 1; i <= n; ++i) {
      // Numbered from 1: an entry named "Fx" with two sources gives "Fx_1" and "Fx_2".
      engine::GameObject* go = engine::GameObject::Create(engine::Format("{0}_{1}", c.name, i), holder->transform());
      auto* object = go->AddComponent<AudioObject>();
      object->canOverride = c.canOverride;
      object->channel = channel.channel;
      channel.audioObjects.emplace_back(object);
      // The same object goes into the pool, for playing, and into the full list, for volume, mute
      // and stop-all.
      _allAudioObjects.emplace_back(object);
    }
    _channels.push_back(std::move(channel));
  }
}

// The first match wins, so when two entries share a channel, requests go to the pool of the
// earlier one.
AudioManager::Channel* AudioManager::ChannelOf(Channels c) {
  for (auto& ch : _channels)
    if (ch.channel == c) return &ch;
  return nullptr;
}

// Compares with ID(), so the text must have "_" in place of blanks. Of two sounds with equal ids,
// the one configured first is returned.
AudioData* AudioManager::Find(const std::string& id) const {
  for (auto& d : _allAudioData)
    if (d && d->ID() == id) return d.get();
  return nullptr;
}

// The other Play forms end up here once they have found their data.
void AudioManager::Play(AudioData& data, float volume, float pitch) {
  Channel* ch = ChannelOf(data.channel);
  if (!ch || ch->audioObjects.empty()) {
    engine::Debug::Log(engine::Format("(Play) {0} AudioData was not found.", data.ID()));
    return;
  }
  // With objects A, B, C the first play takes A and leaves B, C, A. The fourth play comes back to
  // A, whether or not it is still sounding.
  engine::Ref<AudioObject> next = ch->audioObjects.front();
  ch->audioObjects.pop_front();
  ch->audioObjects.push_back(next);
  // The rotation is already done, so an empty reference or a play the object declines still uses
  // up its turn.
  if (next) next->Play(data, volume, pitch);
  // The sound has been started by now; this only reports that the pooled object is used for a
  // sound meant to have a place in the scene.
  if (data.spatialBlend != 0.f)
    engine::Debug::LogWarning("Spatialized sound " + data.ID() + " played without PlaySpatialized");
}

void AudioManager::Play(const std::string& id, float volume, float pitch) {
  if (AudioData* d = Find(id)) Play(*d, volume, pitch);
  else engine::Debug::LogWarning(engine::Format("(Play) {0} AudioData ID was not found.", id));
}

namespace {
template <class E>
std::string EnumName(E e) {
  return ToString(e);
}
}  // namespace

void AudioManager::Play(SFX sound, float volume, float pitch) {
  if (AudioData* d = Find(EnumName(sound))) Play(*d, volume, pitch);
  else
    engine::Debug::LogWarning(
        engine::Format("(Play) {0} AudioData was not found or is not an audio enum value.", EnumName(sound)));
}

void AudioManager::Play(Music sound, float volume, float pitch) {
  if (AudioData* d = Find(EnumName(sound))) Play(*d, volume, pitch);
  else
    engine::Debug::LogWarning(
        engine::Format("(Play) {0} AudioData was not found or is not an audio enum value.", EnumName(sound)));
}

// Bypasses the pools: the caller's object plays, so nothing rotates and the channel needs no pool.
void AudioManager::PlaySpatialized(AudioData& data, AudioObject& audioObject, float volume, float pitch) {
  audioObject.Play(data, volume, pitch);
}

void AudioManager::PlaySpatialized(const std::string& id, AudioObject& audioObject, float volume, float pitch) {
  if (AudioData* d = Find(id)) PlaySpatialized(*d, audioObject, volume, pitch);
  else engine::Debug::LogWarning(engine::Format("(Play Spatialized) {0} AudioData ID was not found.", id));
}

// Defined in this source file, so it can be instantiated only here; the two overloads below are
// its callers.
template <class E>
void AudioManager::PlaySpatializedNamed(E sound, AudioObject& audioObject, float volume, float pitch) {
  if (AudioData* d = Find(EnumName(sound))) PlaySpatialized(*d, audioObject, volume, pitch);
  else
    engine::Debug::LogWarning(engine::Format(
        "(Play Spatialized) {0} AudioData was not found or is not an audio enum value.", EnumName(sound)));
}

void AudioManager::PlaySpatialized(SFX sound, AudioObject& audioObject, float volume, float pitch) {
  PlaySpatializedNamed(sound, audioObject, volume, pitch);
}

void AudioManager::PlaySpatialized(Music sound, AudioObject& audioObject, float volume, float pitch) {
  PlaySpatializedNamed(sound, audioObject, volume, pitch);
}

// Finds the pooled object that was last given this data; objects used for spatialized sounds are
// outside the pools and are not found.
AudioObject* AudioManager::Current(AudioData& data) {
  Channel* ch = ChannelOf(data.channel);
  if (!ch) return nullptr;
  // The scan starts at the front, the object due next, so if several hold the same sound, the one
  // whose turn was longest ago is returned.
  for (auto& o : ch->audioObjects)
    if (o && o->currentAudioData.get() == &data) return o.get();
  return nullptr;
}

// Expands to one by-data method per use. Label is joined with the neighbouring strings at compile
// time, so it must be a string literal.
#define GM_AUDIO_BY_DATA(Op, Label, Action)                                                                  \
  void AudioManager::Op(AudioData& data) {                                                                  \
    if (AudioObject* o = Current(data)) o->Action();                                                        \
    else engine::Debug::Log(engine::Format("(" Label ") {0} AudioData was not found or was not currently playing.", \
                                           data.ID()));                                                      \
  }
// Must come before the by-id and by-enum forms are called, as those pass the data they find to
// these.
GM_AUDIO_BY_DATA(Pause, "Pause", Pause)
GM_AUDIO_BY_DATA(Resume, "Resume", Resume)
GM_AUDIO_BY_DATA(Stop, "Stop", Stop)
#undef GM_AUDIO_BY_DATA

#define GM_AUDIO_BY_ID(Op, Label)                                                                   \
  void AudioManager::Op(const std::string& id) {                                                    \
    if (AudioData* d = Find(id)) Op(*d);                                                            \
    else engine::Debug::LogWarning(engine::Format("(" Label ") {0} AudioData ID was not found.", id)); \
  }
GM_AUDIO_BY_ID(Pause, "Pause")
GM_AUDIO_BY_ID(Resume, "Resume")
GM_AUDIO_BY_ID(Stop, "Stop")
#undef GM_AUDIO_BY_ID

#define GM_AUDIO_BY_ENUM(Op, Target, Label, E)                                                                   \
  void AudioManager::Op(E sound) {                                                                              \
    if (AudioData* d = Find(EnumName(sound))) Target(*d);                                                       \
    else                                                                                                        \
      engine::Debug::LogWarning(engine::Format("(" Label ") {0} AudioData was not found or is not an audio enum value.", \
                                               EnumName(sound)));                                                \
  }
GM_AUDIO_BY_ENUM(Pause, Pause, "Pause", SFX)
GM_AUDIO_BY_ENUM(Resume, Resume, "Resume", SFX)
GM_AUDIO_BY_ENUM(Pause, Pause, "Pause", Music)
GM_AUDIO_BY_ENUM(Resume, Resume, "Resume", Music)
GM_AUDIO_BY_ENUM(Stops, Stop, "Stop", SFX)
GM_AUDIO_BY_ENUM(Stops, Stop, "Stop", Music)
#undef GM_AUDIO_BY_ENUM

void AudioManager::StopAll() {
  // Covers self-registered objects too, so spatialized sounds stop as well.
  for (auto& o : _allAudioObjects)
    if (o) o->Stop();
}

void AudioManager::ChangeVolume(float volume) {
  // Stored as well as applied: objects already playing are updated in the loop, and later plays
  // read the stored value. A request for 1.5 becomes 1.
  globalVolume = std::clamp(volume, 0.f, 1.f);
  for (auto& o : _allAudioObjects)
    if (o) o->ChangeVolume(globalVolume);
}

void AudioManager::Mute(Channels channel, bool mute) {
  // Goes by each object's own channel value, so it reaches matching objects outside the pools. The
  // mute state lives in the objects, and the manager keeps no copy for those added later.
  for (auto& o : _allAudioObjects)
    if (o && o->channel == channel) o->Mute(mute);
}

void AudioManager::MuteAllChannels(bool mute) {
  for (auto& o : _allAudioObjects)
    if (o) o->Mute(mute);
}

void AudioManager::AddAudioObject(AudioObject& audioObject) {
  // Keeps the list free of duplicates, since an object can register more than once.
  if (std::find(_allAudioObjects.begin(), _allAudioObjects.end(), &audioObject) == _allAudioObjects.end())
    _allAudioObjects.emplace_back(&audioObject);
}

}  // namespace CorvalleTools::AudioManager
