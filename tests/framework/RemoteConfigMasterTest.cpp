/*
 * Tests how values from an analytics backend reach static fields marked with a remote config
 * attribute. The master collects the marked fields on Initialize and applies the remote values
 * once the backend publishes. Applied values are also stored in PlayerPrefs under the attribute's
 * key, where a later run picks them up before any fetch. Because the marked fields are static, the
 * fixture resets them and installs a new recording backend for each test.
 */
#include "framework/RemoteConfigs/RemoteConfigMaster.h"

#include <gtest/gtest.h>

#include "engine/assets/Asset.h"

#include "core/ScriptingSymbolAttribute.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/ObjectFields.h"
#include "engine/runtime/Engine.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/analytics/RecordingAnalytics.h"
#include "framework/RemoteConfigs/RemoteConfigAttribute.h"

namespace {

using namespace CorvalleTools::RemoteConfigs;

// Stand-ins for the game's marked statics.
struct Tuning : engine::Asset {
  GM_OBJECT(Tuning, engine::Asset)
 public:
  static inline float Factor = 1.f;
  static inline int Count = 3;
  static inline bool Flag = false;
  static inline int updatedCalls = 0;
  static void Updated() { ++updatedCalls; }
};
GM_REGISTER(Tuning, "Tests.RemoteTuning") {
  // The key given in the attribute, not the field name, identifies the value in the backend, in
  // PlayerPrefs and in the reported events.
  t.StaticField("_factor", &Tuning::Factor).Attr(RemoteConfigAttribute::kName, RemoteConfigAttribute("TestFactor", "A factor").ToJson());
  t.StaticField("_count", &Tuning::Count).Attr(RemoteConfigAttribute::kName, RemoteConfigAttribute("TestCount", "A count").ToJson());
  t.StaticField("_flag", &Tuning::Flag).Attr(RemoteConfigAttribute::kName, RemoteConfigAttribute("TestFlag", "A flag").ToJson());
}
// The initializer of this constant registers the callback at program start, before any test runs.
[[maybe_unused]] const bool registered = OnRemoteConfigsUpdatedAttribute::Register("Tests.RemoteTuning.Updated", &Tuning::Updated);

class RemoteConfigMasterTest : public ::testing::Test {
 protected:
  RemoteConfigMasterTest() {
    Tuning::Factor = 1.f;
    Tuning::Count = 3;
    Tuning::Flag = false;
    Tuning::updatedCalls = 0;
    auto sdk = std::make_unique<engine::RecordingAnalytics>();
    // Without a delay the backend never becomes ready by itself, so a test decides when values
    // arrive by calling PublishNow.
    sdk->SetReadyDelay(std::nullopt);
    // Install takes ownership, so the plain pointer is taken first; it is only good while this
    // backend stays installed.
    analytics = sdk.get();
    engine::AnalyticsSdk::Install(std::move(sdk));
  }
  RemoteConfigMaster* NewMaster() {
    return engine::GameObject::Create("Remote")->AddComponent<RemoteConfigMaster>();
  }
  bool Sent(const std::string& name) const {
    for (auto& e : analytics->events())
      if (e.name == name) return true;
    return false;
  }

  // The directory is declared before the engine, so it is created first and removed last.
  TempDataDir dir;
  engine::Engine eng;
  engine::RecordingAnalytics* analytics;
};

TEST_F(RemoteConfigMasterTest, NoRemoteValuesKeepDefaultsAndWriteNothing) {
  RemoteConfigMaster* m = NewMaster();
  m->Initialize();
  // Frames pass but nothing is published, so the default stays and no key is written that could
  // later be taken for a remote value.
  eng.StepFrames(5);
  EXPECT_EQ(Tuning::Factor, 1.f);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TestFactor"));
  EXPECT_FALSE(m->isRemoteConfigFetched());
}

TEST_F(RemoteConfigMasterTest, TheDisplayListIsSerialisedAndNothingFillsIt) {
  RemoteConfigMaster* m = NewMaster();
  const engine::Json data = {{"debugRemoteConfigs", {{{"key", "Shown"}, {"type", "Float"}, {"value", "2"}}}}};
  engine::ReadContext ctx;
  engine::ReadObjectFields(*m, data, ctx, {});
  ASSERT_EQ(m->debugRemoteConfigs.size(), 1u);
  EXPECT_EQ(m->debugRemoteConfigs[0].Key(), "Shown");
  // An entry read from data has a key and a value but is tied to no static field, so SetValue
  // refuses and the text stays "2".
  EXPECT_EQ(m->debugRemoteConfigs[0].Field(), nullptr);
  EXPECT_FALSE(m->debugRemoteConfigs[0].SetValue("3"));
  EXPECT_EQ(engine::WriteObjectFields(*m)["debugRemoteConfigs"][0]["value"], "2");

  m->debugRemoteConfigs.clear();
  // The master's working list is remoteConfigs(). Initialize and a publish fill that one and leave
  // the serialised list empty.
  m->Initialize();
  analytics->PublishNow();
  EXPECT_FALSE(m->remoteConfigs().empty());
  EXPECT_TRUE(m->debugRemoteConfigs.empty());
  EXPECT_EQ(CorvalleTools::Core::ScriptingSymbolAttribute::Of(RemoteConfigMaster::StaticType())->Value(),
            "EASYREMOTECONFIG");
}

TEST_F(RemoteConfigMasterTest, RemoteValueIsAppliedStoredReportedAndRestoredNextRun) {
  analytics->SetRemoteValue("TestFactor", "1.5");
  analytics->SetABTesting("exp7", "B");
  RemoteConfigMaster* m = NewMaster();
  m->Initialize();
  analytics->PublishNow();
  EXPECT_EQ(Tuning::Factor, 1.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("TestFactor"), "1.5");
  EXPECT_TRUE(Sent("RemoteConfig:RemoteConfigs:TestFactor:1.5"));
  // A config without a remote value is reported too, with its default of 3.
  EXPECT_TRUE(Sent("RemoteConfig:RemoteConfigs:TestCount:3"));
  EXPECT_TRUE(Sent("RemoteConfig:ABTesting:exp7:B"));
  // The callback runs once for the whole publish, not once for each config.
  EXPECT_EQ(Tuning::updatedCalls, 1);

  // The next run, before any remote value arrives.
  Tuning::Factor = 1.f;
  engine::LogCapture cap;
  // The old master has to be gone before the next one is made, and the step completes its removal.
  // Factor is back at 1, so the 1.5 seen afterwards can only come from PlayerPrefs.
  RemoteConfigMaster::Uninstantiate(true);
  eng.Step(0.01);
  NewMaster()->Initialize();
  EXPECT_EQ(Tuning::Factor, 1.5f);
  EXPECT_TRUE(cap.Contains("[RemoteConfig] Set last known value to TestFactor at 1.5 "));
}

TEST_F(RemoteConfigMasterTest, TextsParseInvariantlyAndBadOnesAreNotApplied) {
  // The texts cover both sides of each parser: " -2.5e1 " is accepted with its spaces and
  // exponent, 1e50 is beyond the float limit of about 3.4e38, and 99999999999 is beyond the int
  // limit of 2147483647.
  struct Case {
    const char* key;
    const char* text;
    bool applied;
  } cases[] = {
      {"TestFactor", "1,5", true},     {"TestFactor", " -2.5e1 ", true}, {"TestFactor", "inf", false},
      {"TestFactor", "1e50", false},   {"TestFactor", "abc", false},     {"TestFactor", "1.5.2", false},
      {"TestCount", "42", true},       {"TestCount", "1.5", false},      {"TestCount", "99999999999", false},
      {"TestFlag", "TRUE", true},      {"TestFlag", "yes", false},
  };
  RemoteConfigMaster* m = NewMaster();
  m->Initialize();
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    // Deleting the key first makes HasKey tell whether this very case wrote a value, not an
    // earlier one with the same key.
    engine::PlayerPrefs::DeleteKey(c.key);
    const float factor = Tuning::Factor;
    const int count = Tuning::Count;
    // The accessor gives a const list, while SetValue changes the entry, hence the cast.
    for (auto& rc : const_cast<std::vector<RemoteConfig>&>(m->remoteConfigs()))
      if (rc.Key() == c.key) {
        EXPECT_EQ(rc.SetValue(c.text), c.applied);
      }
    EXPECT_EQ(engine::PlayerPrefs::HasKey(c.key), c.applied);
    if (!c.applied && std::string(c.key) == "TestFactor") {
      EXPECT_EQ(Tuning::Factor, factor);
    }
    if (!c.applied && std::string(c.key) == "TestCount") {
      EXPECT_EQ(Tuning::Count, count);
    }
  }
  // The 42 has survived the two rejected texts that followed it.
  EXPECT_EQ(Tuning::Count, 42);
  EXPECT_TRUE(Tuning::Flag);
  for (auto& rc : m->remoteConfigs())
    if (rc.Key() == "TestFactor") {
      EXPECT_EQ(rc.Type(), "Float");
    }
}

TEST_F(RemoteConfigMasterTest, CommaIsAThousandsSeparator) {
  analytics->SetRemoteValue("TestFactor", "1,5");
  RemoteConfigMaster* m = NewMaster();
  m->Initialize();
  analytics->PublishNow();
  // The comma is dropped rather than read as a decimal point, so "1,5" gives 15 and not 1.5.
  EXPECT_EQ(Tuning::Factor, 15.f);
}

TEST_F(RemoteConfigMasterTest, WhenFetchedRunsNowAfterAFetchAndOnceOtherwise) {
  RemoteConfigMaster* m = NewMaster();
  m->Initialize();
  int calls = 0;
  m->WhenRemoteConfigFetched([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  analytics->PublishNow();
  EXPECT_EQ(calls, 1);
  // A waiting callback is used up by the first publish, so a second one leaves the count at 1. One
  // added after the fetch runs at once.
  analytics->PublishNow();
  EXPECT_EQ(calls, 1);
  m->WhenRemoteConfigFetched([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(RemoteConfigMasterTest, RecordingBackendBecomesReadyAfterItsDelay) {
  auto sdk = std::make_unique<engine::RecordingAnalytics>(0.0);
  sdk->SetReadyDelay(0.5);
  sdk->SetRemoteValue("TestCount", "8");
  // This replaces the fixture's backend, so the analytics pointer must not be used in the rest of
  // the test.
  engine::AnalyticsSdk::Install(std::move(sdk));
  RemoteConfigMaster* m = NewMaster();
  m->Initialize();
  // After 0.4 s the 0.5 s delay is still running; the next 0.2 s take the total to 0.6 s, and the
  // count of 8 arrives without PublishNow.
  eng.RunFor(0.4, 0.1);
  EXPECT_FALSE(m->isRemoteConfigFetched());
  eng.RunFor(0.2, 0.1);
  EXPECT_TRUE(m->isRemoteConfigFetched());
  EXPECT_EQ(Tuning::Count, 8);
}

}  // namespace
