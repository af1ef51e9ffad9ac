/*
 * Tests the audio manager's channels, each a queue of reusable sources that play AudioData assets.
 * The fixture creates two sounds and builds a manager with one SFX channel; the music test builds
 * its own. Channel data has to be in place before the manager's object is activated, as the
 * sources are created from it then. The tests play sounds by asset, name or enum value, step the
 * engine to move playback on, and inspect the sources or the log.
 */
#include "framework/AudioManager/AudioManager.h"

#include <gtest/gtest.h>

#include "core/TempDataDir.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/audio/SilentMixer.h"

namespace {

using namespace CorvalleTools::AudioManager;

class AudioManagerTest : public ::testing::Test {
 protected:
  // The length is in seconds of engine time: stepping past it ends the clip.
  engine::AudioClip* Clip(const std::string& name, float length = 1.f) {
    auto* c = engine::Asset::Create<engine::AudioClip>(name);
    c->length = length;
    return c;
  }
  AudioData* Sound(const std::string& name, Channels channel, engine::AudioClip* clip) {
    auto* d = engine::Asset::Create<AudioData>(name);
    d->channel = channel;
    d->audioClip = clip;
    return d;
  }
  // The object is inactive while the fields are filled in, so that activation sets up the channels
  // from complete data. The global volume of 0.5 halves the volume of whatever is played.
  AudioManager* Manager(int sources, bool canOverride) {
    auto* go = engine::GameObject::Create("Audio");
    go->SetActive(false);
    auto* m = go->AddComponent<AudioManager>();
    m->globalVolume = 0.5f;
    AudioManager::ChannelData sfx;
    sfx.name = "SFX";
    sfx.maxAudioSources = sources;
    sfx.canOverride = canOverride;
    sfx.audioDataList = {laser, power};
    m->channelsData = {sfx};
    go->SetActive(true);
    return m;
  }
  TempDataDir dir;
  engine::Engine eng;
  // These initializers create assets through the helpers above, so they stand after the engine:
  // members are initialized in the order of their declaration.
  AudioData* laser = Sound("Laser", Channels::SFX, Clip("laser"));
  AudioData* power = Sound("Power Up", Channels::SFX, Clip("power", 0.5f));
};

TEST_F(AudioManagerTest, SourcesAreReusedRoundRobin) {
  AudioManager* m = Manager(3, true);
  ASSERT_EQ(m->channels().size(), 1u);
  auto first = m->channels()[0].audioObjects.front();
  EXPECT_EQ(first->gameObject()->name(), "SFX_1");
  // Each play takes the front source and moves it to the back. With three sources, plays 1 to 3
  // use SFX_1 to SFX_3, and play 4 uses SFX_1 again.
  for (int i = 0; i < 4; ++i) m->Play(*laser);
  // The fourth sound took the first source again: it is now last in the queue once more.
  EXPECT_EQ(m->channels()[0].audioObjects.back().get(), first.get());
  EXPECT_TRUE(first->source()->isPlaying());
  EXPECT_FLOAT_EQ(first->source()->volume, 0.5f);
}

TEST_F(AudioManagerTest, ANonOverridingSourceKeepsPlayingItsClip) {
  AudioManager* m = Manager(1, false);
  m->Play(*laser);
  AudioObject* o = m->channels()[0].audioObjects.front().get();
  eng.RunFor(0.3, 0.1);
  EXPECT_NEAR(o->source()->time(), 0.3f, 1e-4f);
  // The only source is busy and may not be overridden, so this call must leave it at 0.3 s; a
  // restart would put the time back to 0.
  m->Play(*laser);
  EXPECT_NEAR(o->source()->time(), 0.3f, 1e-4f);
  // The total is now 1.1 s, past the 1 s length of the clip.
  eng.RunFor(0.8, 0.1);
  EXPECT_FALSE(o->source()->isPlaying());  // the clip ended
}

TEST_F(AudioManagerTest, VolumeMuteAndLookups) {
  AudioManager* m = Manager(2, true);
  // Values above 1 are limited to 1.
  m->ChangeVolume(2.f);
  EXPECT_EQ(m->globalVolume, 1.f);
  // The asset is named "Power Up", so the lookup by name has to accept an underscore in place of
  // the space.
  m->Play("Power_Up", 0.4f);
  AudioObject* o = m->channels()[0].audioObjects.back().get();
  EXPECT_FLOAT_EQ(o->source()->volume, 0.4f);
  // The source keeps its own 0.4 and is scaled again by the new global volume: 0.4 × 0.5 = 0.2.
  m->ChangeVolume(0.5f);
  EXPECT_FLOAT_EQ(o->source()->volume, 0.2f);
  m->Mute(Channels::SFX, true);
  EXPECT_TRUE(o->source()->mute);
  engine::LogCapture cap;
  m->Play("Nothing");
  EXPECT_TRUE(cap.Contains("(Play) Nothing AudioData ID was not found."));
  // Laser belongs to the channel but has not been played, which gives the same message as an asset
  // that is not found.
  m->Stop(*laser);
  EXPECT_TRUE(cap.Contains("(Stop) Laser AudioData was not found or was not currently playing."));
  m->Play(SFX::Laser);
  m->Stops(SFX::Laser);
  EXPECT_FALSE(m->channels()[0].audioObjects.back()->source()->isPlaying());
}

TEST_F(AudioManagerTest, MusicChannelPausesResumesAndPlaysSpatialized) {
  // The clip lasts 10 s, so it cannot run out while pausing and resuming are checked.
  AudioData* theme = Sound("Music_1", Channels::Music, Clip("theme", 10.f));
  auto* go = engine::GameObject::Create("Audio");
  go->SetActive(false);
  auto* m = go->AddComponent<AudioManager>();
  AudioManager::ChannelData music;
  music.name = "Music";
  music.maxAudioSources = 1;
  music.audioDataList = {theme};
  m->channelsData = {music};
  go->SetActive(true);
  m->Play(Music::Music_1);
  AudioObject* o = m->channels()[0].audioObjects.front().get();
  ASSERT_TRUE(o->source()->isPlaying());
  m->Pause(Music::Music_1);
  EXPECT_TRUE(o->source()->isPaused());
  m->Resume(Music::Music_1);
  EXPECT_TRUE(o->source()->isPlaying());
  engine::LogCapture cap;
  // Music_2 is a valid enum value, but no channel lists an asset for it, so each call logs a
  // message that names the operation.
  m->Pause(Music::Music_2);
  EXPECT_TRUE(cap.Contains("(Pause) Music_2 AudioData was not found or is not an audio enum value."));
  m->Resume(Music::Music_2);
  EXPECT_TRUE(cap.Contains("(Resume) Music_2 AudioData was not found or is not an audio enum value."));

  // This source belongs to no channel; the caller supplies it and the manager plays the asset on
  // it.
  auto* speaker = engine::GameObject::Create("Speaker")->AddComponent<AudioObject>();
  m->PlaySpatialized(Music::Music_1, *speaker);
  EXPECT_EQ(speaker->currentAudioData.get(), theme);
  EXPECT_TRUE(speaker->source()->isPlaying());
  m->PlaySpatialized(Music::Music_2, *speaker);
  EXPECT_TRUE(cap.Contains("(Play Spatialized) Music_2 AudioData was not found or is not an audio enum value."));
}

TEST_F(AudioManagerTest, ASecondSetupReplacesTheChannels) {
  AudioManager* m = Manager(3, true);
  auto* outside = engine::GameObject::Create("Speaker")->AddComponent<AudioObject>();
  m->AddAudioObject(*outside);
  // Activation already ran the setup once. The second run must replace the three channel sources
  // but keep the outside one, giving 3 + 1 = 4, and leave a single child under the manager.
  m->Setup();
  eng.Step(0.01);
  ASSERT_EQ(m->channels().size(), 1u);
  EXPECT_EQ(m->channels()[0].audioObjects.size(), 3u);
  EXPECT_EQ(m->allAudioObjects().size(), 4u) << "three sources and the object added from outside";
  EXPECT_EQ(m->transform()->childCount(), 1u);
}

TEST_F(AudioManagerTest, RandomWithoutRepetitionsAlternates) {
  AudioData* d = engine::Asset::Create<AudioData>("Mix");
  d->multi = true;
  d->shuffleMode = AudioData::ShuffleModes::RandomWithoutRepetitions;
  engine::AudioClip* a = Clip("a");
  engine::AudioClip* b = Clip("b");
  d->audioClips = {a, b};
  engine::AudioClip* prev = d->PickClip();
  // With two clips, avoiding repeats means strict alternation. An independent random pick would
  // pass all ten checks only about once in 1024 runs.
  for (int i = 0; i < 10; ++i) {
    engine::AudioClip* next = d->PickClip();
    EXPECT_NE(next, prev);
    prev = next;
  }
}

TEST_F(AudioManagerTest, TheSilentMixerRecordsCalls) {
  auto mixer = std::make_unique<engine::SilentMixer>();
  engine::SilentMixer* rec = mixer.get();
  // Installed before the manager plays anything, so its calls reach this mixer; the raw pointer is
  // taken first because ownership moves away here.
  engine::AudioMixer::Install(std::move(mixer));
  AudioManager* m = Manager(1, true);
  m->Play(*power);
  m->Pause(*power);
  m->Resume(*power);
  // Exactly three records: setting up the channel must not add any of its own.
  ASSERT_EQ(rec->records().size(), 3u);
  EXPECT_EQ(rec->records()[0].kind, engine::AudioRecord::Kind::Play);
  EXPECT_EQ(rec->records()[0].clip, "power");
  EXPECT_EQ(rec->records()[2].kind, engine::AudioRecord::Kind::UnPause);
}

}  // namespace
