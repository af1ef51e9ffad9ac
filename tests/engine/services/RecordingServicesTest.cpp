#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/analytics/RecordingAnalytics.h"
#include "engine/services/audio/AudioSource.h"
#include "engine/services/audio/SilentMixer.h"
#include "engine/services/haptics/RecordingHaptics.h"
#include "engine/services/publisher/RecordingPublisher.h"

namespace {

// Parses one line at a time, so each record has to be complete JSON on its own line. A file that
// is absent gives an empty list, which the size checks then catch.
std::vector<engine::Json> Lines(const std::string& file) {
  std::vector<engine::Json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
  return out;
}

TEST(RecordingServicesTest, EveryCallBecomesOneJsonLineInTheDataFolder) {
  TempDataDir dir;
  engine::Engine eng;
  engine::AnalyticsSdk::Current().NewDesignEvent("Ally_Died", {{"quest_index", "1"}, {"time", "5"}});
  engine::PublisherSdk::Current().GetLevel(3).ProgressionStart();
  engine::Haptics::Current().PlayPreset(engine::HapticPreset::LightImpact);
  engine::Haptics::Current().Stop();

  auto analytics = Lines(dir.File("analytics.jsonl"));
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0]["event"], "Ally_Died");
  // Comparing the dumped text also pins that the field values stay strings: "1", not 1.
  EXPECT_EQ(analytics[0]["fields"].dump(), R"({"quest_index":"1","time":"5"})");
  auto publisher = Lines(dir.File("publisher.jsonl"));
  ASSERT_EQ(publisher.size(), 1u);
  EXPECT_EQ(publisher[0]["call"], "ProgressionStart");
  EXPECT_EQ(publisher[0]["level"], 3);
  auto haptics = Lines(dir.File("haptics.jsonl"));
  ASSERT_EQ(haptics.size(), 2u);
  // The preset is recorded by its number, so renumbering the enum would change the file's
  // contents.
  EXPECT_EQ(haptics[0]["preset"], 4);
  EXPECT_EQ(haptics[1]["call"], "Stop");
}

// A symbolic link in a record file's place is not followed: the file it points at stays as
// it was, the link goes aside as "<name>.corrupt" with one warning, and a new file starts.
TEST(RecordingServicesTest, RecordFilesRefuseSymbolicLinksAndMoveThemAside) {
  namespace fs = std::filesystem;
  TempDataDir dir;
  // The variable is pointed at dir explicitly below, before the engine starts, so the records go
  // to the folder that holds the links.
  TempDataDir elsewhere;  // stands for any file the user can write
  const std::string victim = elsewhere.File("passwd");
  TempDataDir::Write(victim, "root:x:0:0\n");
  const char* names[] = {"analytics.jsonl", "publisher.jsonl", "haptics.jsonl"};
  for (const char* name : names) fs::create_symlink(victim, dir.File(name));
  ::setenv("GRAVELMARCH_DATA_DIR", dir.path().c_str(), 1);
  engine::Engine eng;
  engine::LogCapture log;
  // The first round meets the links and moves them aside; the second must add to the new files.
  // That gives two lines per file but still one warning.
  for (int round = 0; round < 2; ++round) {
    engine::AnalyticsSdk::Current().NewDesignEvent("Ally_Died", {});
    engine::PublisherSdk::Current().GetLevel(3).ProgressionStart();
    engine::Haptics::Current().Stop();
  }
  EXPECT_EQ(TempDataDir::Read(victim), "root:x:0:0\n");
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(fs::is_symlink(dir.File(name)));
    EXPECT_EQ(Lines(dir.File(name)).size(), 2u);
    EXPECT_TRUE(fs::is_symlink(dir.File(std::string(name) + ".corrupt")));
    // The link itself is renamed, so it still leads to the same target.
    EXPECT_EQ(fs::read_symlink(dir.File(std::string(name) + ".corrupt")), victim);
    int warnings = 0;
    // The space after the path keeps a mention of "<name>.corrupt" alone from being counted.
    for (const std::string& text : log.Texts(engine::LogType::Warning))
      if (text.find(dir.File(name) + " ") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
  }
}

TEST(RecordingServicesTest, RemoteConfigurationComesFromTheDataFolderFile) {
  // A null delay means never ready, while a broken file still becomes ready after 0.5 seconds,
  // only without configs.
  struct Case {
    const char* file;
    double readyAt;  // negative: never
  } cases[] = {{"", -1},  // no file: the service is never reached
               {R"({"readyAfterSeconds": 2, "configs": {"PriceFactor": "1.5", "Count": 3}, "abTestingId": "T"})", 2.0},
               {R"({"readyAfterSeconds": null})", -1},
               {"{broken", 0.5}};
  for (auto c : cases) {
    SCOPED_TRACE(c.file);
    TempDataDir dir;
    if (*c.file) TempDataDir::Write(dir.File("remote-config.json"), c.file);
    engine::Engine eng;
    auto& sdk = engine::AnalyticsSdk::Current();
    int updates = 0;
    sdk.RemoteConfigsUpdated().Subscribe([&] { ++updates; });
    // Stops 0.1 s short of the expected moment, and the later 0.2 s goes past it: for 2.0 the
    // checks fall at about 1.9 and 2.1 s. Cases that are never ready get 5 s to prove it.
    eng.RunFor(c.readyAt < 0 ? 5.0 : c.readyAt - 0.1, 0.05);
    EXPECT_FALSE(sdk.IsRemoteConfigsReady());
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("PriceFactor", "1"), "1");
    if (c.readyAt < 0) continue;
    eng.RunFor(0.2, 0.05);
    EXPECT_TRUE(sdk.IsRemoteConfigsReady());
    EXPECT_EQ(updates, 1);
    if (c.readyAt == 2.0) {
      EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("PriceFactor", "1"), "1.5");
      // Count is the number 3 in the file and comes back as text.
      EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("Count", "0"), "3");
      EXPECT_EQ(sdk.GetABTestingId(), "T");
    }
  }
}

// The configs are written back out as text, which recursed once per level of nesting.
TEST(RecordingServicesTest, DeeplyNestedRemoteConfigurationIsIgnoredWithAWarningNamingTheFile) {
  TempDataDir dir;
  // 100000 open brackets are enough to overflow the stack in code that recurses per level, so the
  // nesting has to be refused before the value is written out.
  const std::string deep(100000, '[');
  TempDataDir::Write(dir.File("remote-config.json"),
                     R"({"readyAfterSeconds": 0, "configs": {"Deep": )" + deep + std::string(100000, ']') + "}}");
  engine::LogCapture capture;
  engine::Engine eng;
  auto& sdk = engine::AnalyticsSdk::Current();  // reads the file
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "remote-config.json"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "nested at most"));
  eng.RunFor(0.1, 0.05);
  // With a delay of 0 the configs would be ready by now, so getting the default shows that the
  // value was dropped.
  EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("Deep", "none"), "none");
}

TEST(RecordingServicesTest, SilentMixerKeepsPlaybackTime) {
  TempDataDir dir;
  engine::Engine eng;
  auto* clip = engine::Asset::Create<engine::AudioClip>("beep");
  clip->length = 1.f;
  auto* go = engine::GameObject::Create("Speaker");
  auto* s = go->AddComponent<engine::AudioSource>();
  s->clip = clip;
  // At pitch 2 the clip runs twice as fast: 0.25 s of engine time moves it to 0.5 s of its 1 s
  // length.
  s->pitch = 2.f;
  s->Play();
  eng.RunFor(0.25, 0.05);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  s->Pause();
  eng.RunFor(0.25, 0.05);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  s->UnPause();
  // 0.5 + 0.3 * 2 = 1.1 s, past the end, so a source that does not loop stops.
  eng.RunFor(0.3, 0.05);
  EXPECT_FALSE(s->isPlaying());
  s->loop = true;
  s->Play();
  eng.RunFor(0.6, 0.05);
  EXPECT_TRUE(s->isPlaying());
  // 0.6 * 2 = 1.2 s played, which wraps to 0.2 s in a 1 s clip.
  EXPECT_NEAR(s->time(), 0.2f, 1e-3f);
  // Four lines for the four calls Play, Pause, UnPause and Play; reaching the end and looping add
  // none.
  EXPECT_EQ(Lines(dir.File("audio.jsonl")).size(), 4u);
}

}  // namespace
