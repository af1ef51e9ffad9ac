/*
 * Plays real clips through the SDL mixer on a dummy device and judges the sound by the samples it
 * mixes. Mix produces output on demand and moves playback on, while Advance passes a frame's time,
 * after which the sources' state is read. The engine is built as a member before SetUp installs
 * the mixer, and sources are made only after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/audio/AudioSource.h"
#include "engine/services/audio/SdlMixer.h"

using namespace engine;

namespace {

// Largest absolute sample from index "from" on, or 0 when none are left, which is also the value
// for silence.
float Peak(const std::vector<float>& v, std::size_t from = 0) {
  float p = 0.f;
  for (std::size_t i = from; i < v.size(); ++i) p = std::max(p, std::fabs(v[i]));
  return p;
}

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that needs no sound card
    std::string error;
    auto mixer = SdlMixer::Open(GRAVELMARCH_ASSETS_DIR, error);
    ASSERT_NE(mixer, nullptr) << error;
    // Ownership moves to AudioMixer on the next line; this raw pointer is kept because the tests
    // call Mix on the SDL type.
    mixer_ = mixer.get();
    AudioMixer::Install(std::move(mixer));
  }
  AudioSource* Source(const char* clipPath) {
    auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    s->clip = eng_.assets().Load<AudioClip>(clipPath);
    EXPECT_NE(s->clip.get(), nullptr) << clipPath;
    return s;
  }
  Engine eng_{EngineConfig{0.02, GRAVELMARCH_ASSETS_DIR}};
  SdlMixer* mixer_ = nullptr;
};

TEST_F(SdlMixerTest, ClipsSoundAtTheirVolumeFallSilentWhenMutedAndEndUnlessLooping) {
  AudioSource* button = Source("Audio/Clips/Button");
  button->Play();
  std::vector<float> out, half;
  mixer_->Mix(out, 400);
  const float loud = Peak(out);
  EXPECT_GT(loud, 0.1f);
  button->Play();  // from the start again, at half volume
  button->volume = 0.5f;
  // Mixes the same opening stretch as before, so the two peaks differ only by the volume.
  mixer_->Mix(half, 400);
  EXPECT_NEAR(Peak(half), loud * 0.5f, 0.02f);
  button->mute = true;
  mixer_->Mix(out, 400);
  EXPECT_EQ(Peak(out), 0.f);

  button->mute = false;
  mixer_->Mix(out, SdlMixer::kRate);  // a second: far past the end of the click
  // The click itself falls in the first half, so only the second half has to be silent.
  EXPECT_EQ(Peak(out, out.size() / 2), 0.f);
  mixer_->Advance(1.0 / 60.0);
  EXPECT_FALSE(button->isPlaying());

  AudioSource* music = Source("Audio/Clips/Music_2");
  music->loop = true;
  music->Play();
  mixer_->Mix(out, SdlMixer::kRate * 8);  // longer than the 6.7 s loop
  EXPECT_GT(Peak(out, out.size() - 4000), 0.01f);
  mixer_->Advance(1.0 / 60.0);
  EXPECT_TRUE(music->isPlaying());
  // 8 s in a 6.7 s loop leaves about 1.3 s, plus at most one frame from Advance.
  EXPECT_LT(music->time(), 1.5f);  // wrapped back into the clip
}

TEST_F(SdlMixerTest, PausedSourcesHoldTheirPlaceAndAMissingFileKeepsTimeSilently) {
  AudioSource* music = Source("Audio/Clips/Music_1");
  music->Play();
  std::vector<float> out;
  mixer_->Mix(out, 1000);
  music->Pause();
  mixer_->Mix(out, 1000);
  EXPECT_EQ(Peak(out), 0.f);
  music->UnPause();
  mixer_->Mix(out, 1000);
  EXPECT_GT(Peak(out), 0.f);

  LogCapture log;
  AudioSource* lost = Source("Audio/Clips/Laser");
  // Swapped after loading and before Play, so the clip keeps its length but its sound can't be
  // opened.
  lost->clip->file = "Audio/NoSuchClip.wav";
  lost->Play();
  EXPECT_TRUE(log.Contains("NoSuchClip.wav"));
  // 30 frames of 1/60 s make 0.5 s. Time has to run on without sound, or game code waiting for the
  // clip to end would wait for good.
  for (int i = 0; i < 30; ++i) mixer_->Advance(1.0 / 60.0);  // half a second: past the 0.25 s clip
  EXPECT_FALSE(lost->isPlaying());
}

}  // namespace
