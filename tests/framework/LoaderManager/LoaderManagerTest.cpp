/*
 * Drives LoaderManager through loading, replacing and unloading scene and prefab content. A load
 * reports through start, progress and finish callbacks; scene loads need engine frames, so the
 * tests step until a callback has fired, while prefab content arrives inside the Load call. The
 * loader works on copies of the content data, so callbacks hand out the copy and later unloads
 * have to name it. The remaining tests cover loads that can never finish, which must be logged,
 * and the rule that one loader exists at a time.
 */
#include "framework/LoaderManager/LoaderManager.h"

#include <gtest/gtest.h>

#include "LoaderTestScenes.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Time.h"
#include "framework/LoaderManager/PrefabData.h"
#include "framework/LoaderManager/SceneContent.h"

namespace {

using CorvalleTools::LoaderManager::ContentData;
using CorvalleTools::LoaderManager::LoaderManager;
using CorvalleTools::LoaderManager::PrefabContent;
using CorvalleTools::LoaderManager::PrefabData;
using CorvalleTools::LoaderManager::SceneContent;
using CorvalleTools::LoaderManager::SceneData;
using Mode = ContentData::LoadingMode;

class LoaderManagerTest : public ::testing::Test {
 protected:
  // Counts the loaded scenes with this build index, which shows a duplicate or a leftover that the
  // manager's own list might not hold.
  int ScenesWithIndex(int buildIndex) {
    int n = 0;
    for (auto* s : eng.scenes().loadedScenes()) n += s->buildIndex() == buildIndex;
    return n;
  }
  engine::Engine eng;
  // Needs the engine above it, and has to come before the manager; the order of declaration is the
  // order of construction.
  LoaderTestScenes scenes{eng};
  LoaderManager* manager = LoaderTestScenes::Manager();
};

struct ProgressSample {
  float value, time;
};

TEST_F(LoaderManagerTest, ASceneLoadShowsSmoothedProgressForAtLeastTheMinimumTimeAndEndsAtOne) {
  SceneData* source = LoaderTestScenes::Data("LevelA", 1);
  // Asks for the scene to become the active one, which the last checks of this test rely on.
  source->_shouldBeActiveScene = true;
  std::vector<ProgressSample> samples;
  std::vector<float> progressAtFinish;
  ContentData* finished = nullptr;
  int starts = 0;
  // Sample times are measured from here, so they can be compared with the minimum loading time.
  const float t0 = engine::Time::time();
  manager->Load(
      source, [&] { ++starts; }, [&](float p) { samples.push_back({p, engine::Time::time() - t0}); },
      [&](ContentData* d) {
        finished = d;
        // Stores the latest progress at each finish call. The comparison with a list of one 1.f
        // below then proves both that the bar was full first and that finish came only once.
        progressAtFinish.push_back(samples.empty() ? -1.f : samples.back().value);
      });
  // The start callback fires inside Load, before any frame.
  EXPECT_EQ(starts, 1);
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return finished != nullptr; }));

  // Fewer than three samples would mean that the bar jumped from empty to full with nothing in
  // between.
  ASSERT_GE(samples.size(), 3u);
  for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_GE(samples[i].value, samples[i - 1].value) << i;
  EXPECT_EQ(samples.front().value, 0.f);
  EXPECT_EQ(samples.back().value, 1.f);
  for (const auto& s : samples) {
    // Even if the scene itself is ready sooner, progress may not reach 1 before the minimum time;
    // the small tolerance absorbs float rounding at the border.
    if (s.time < SceneData::MIN_LOADING_DURATION - 1e-4f) {
      EXPECT_LT(s.value, 1.f) << "at " << s.time << " s";
    }
  }
  EXPECT_GE(samples.back().time, SceneData::MIN_LOADING_DURATION);
  EXPECT_EQ(progressAtFinish, std::vector<float>{1.f});

  // The loader works on a copy that keeps the source's identity.
  ASSERT_NE(finished, source);
  EXPECT_EQ(finished->Id(), "LevelA");
  EXPECT_EQ(manager->GetAllLoadedLevelData(), std::vector<ContentData*>{finished});
  SceneContent* content = static_cast<SceneContent*>(finished->Content.get());
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->name(), "LevelA") << "the (Clone) suffix is removed";
  // Content and data point at each other, and the link leads to the copy rather than to the
  // source.
  EXPECT_EQ(content->ContentData.get(), finished);
  EXPECT_TRUE(content->IsActivated);
  EXPECT_EQ(manager->ActiveContent.get(), content);
  EXPECT_EQ(manager->ActiveContentData.get(), finished);
  EXPECT_EQ(eng.scenes().activeScene().name(), "LevelA");
}

// The scene is loaded and its content found, but the object stays switched off until someone
// activates it.
TEST_F(LoaderManagerTest, WithoutAutoActivationTheContentStaysInactive) {
  SceneData* source = LoaderTestScenes::Data("LevelB", 2);
  source->_autoActiveWhenLoaded = false;
  ContentData* finished = nullptr;
  manager->Load(source, nullptr, nullptr, [&](ContentData* d) { finished = d; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return finished != nullptr; }));
  ASSERT_TRUE(finished->Content);
  EXPECT_FALSE(finished->Content->gameObject()->activeSelf());
  EXPECT_FALSE(finished->Content->IsActivated);
  EXPECT_EQ(manager->ActiveContentData.get(), nullptr) << "not asked to become the active scene";
}

TEST_F(LoaderManagerTest, AnIgnoreIfAlreadyLoadedSceneLoadedTwiceAnswersWithTheFirstCopy) {
  SceneData* source = LoaderTestScenes::Data("LevelA", 1);
  // In this mode a second request for the same source must not load the scene again.
  source->_unloadMode = Mode::IgnoreIfAlreadyLoaded;
  ContentData* first = nullptr;
  ContentData* second = nullptr;
  manager->Load(source, nullptr, nullptr, [&](ContentData* d) { first = d; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return first != nullptr; }));
  manager->Load(source, nullptr, nullptr, [&](ContentData* d) { second = d; });
  // No frame is stepped after the second Load, so the callback must have come from inside the
  // call.
  EXPECT_EQ(second, first) << "answered at once";
  // Thirty more frames would let a second scene load that was wrongly started show up in the
  // counts below.
  eng.StepFrames(30);
  EXPECT_EQ(ScenesWithIndex(1), 1);
  EXPECT_EQ(manager->GetAllLoadedLevelData().size(), 1u);
  EXPECT_EQ(manager->LoadedContentDataCount(), 1);
}

// The source keeps the mode it gets from LoaderTestScenes::Data. Loading it again unloads the
// first copy, so one scene and one copy remain.
TEST_F(LoaderManagerTest, AnAlwaysUnloadBeforeSceneLoadedTwiceReplacesTheFirstCopy) {
  SceneData* source = LoaderTestScenes::Data("LevelA", 1);
  ContentData* first = nullptr;
  ContentData* second = nullptr;
  manager->Load(source, nullptr, nullptr, [&](ContentData* d) { first = d; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return first != nullptr; }));
  // Watches the first copy without keeping it alive; the raw pointer would dangle after the
  // reload.
  engine::Ref<ContentData> firstRef = first;
  manager->Load(source, nullptr, nullptr, [&](ContentData* d) { second = d; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return second != nullptr; }));
  // Gives the destruction of the old copy one more frame to take effect.
  eng.Step(1.0 / 60.0);
  EXPECT_FALSE(firstRef) << "the first copy is destroyed";
  EXPECT_EQ(manager->GetAllLoadedLevelData(), std::vector<ContentData*>{second});
  EXPECT_EQ(ScenesWithIndex(1), 1);
}

TEST_F(LoaderManagerTest, UnloadAllLevelsGoesInLoadOrderAndCallsBackOnce) {
  std::vector<ContentData*> loaded;
  manager->Load(LoaderTestScenes::Data("LevelA", 1), nullptr, nullptr, [&](ContentData* d) { loaded.push_back(d); });
  // The second load is requested while the first is still running, and both must finish.
  manager->Load(LoaderTestScenes::Data("LevelB", 2), nullptr, nullptr, [&](ContentData* d) { loaded.push_back(d); });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return loaded.size() == 2; }));
  std::vector<std::string> unloadedIds;
  int calls = 0;
  // Subscribed only after both loads, so the list holds just the unloads asked for below, in the
  // order they happen.
  auto unloadedToken = eng.scenes().sceneUnloaded.Subscribe([&](engine::Scene& s) { unloadedIds.push_back(s.name()); });
  manager->UnloadAllLevels([&] { ++calls; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return calls > 0; }));
  // The extra frames would reveal a second callback, which the loop above would miss because it
  // stops at the first.
  eng.StepFrames(5);
  // The handler refers to a local list, so it has to be removed before the test returns and the
  // engine shuts down.
  eng.scenes().sceneUnloaded.Unsubscribe(unloadedToken);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(unloadedIds, (std::vector<std::string>{"LevelA", "LevelB"}));
  EXPECT_TRUE(manager->GetAllLoadedLevelData().empty());

  int immediate = 0;
  manager->UnloadAllLevels([&] { ++immediate; });
  // With nothing to unload there is no frame to wait for; a caller who counts on the callback
  // still gets it.
  EXPECT_EQ(immediate, 1) << "nothing loaded: called back at once";
}

TEST_F(LoaderManagerTest, UnloadReportsTheIdentityOfTheCopy) {
  SceneData* source = LoaderTestScenes::Data("LevelB", 2);
  // With a custom ID the identity is _id instead of the name LevelB, and the copy has to carry it
  // over.
  source->_useCustomID = true;
  source->_id = "second-level";
  ContentData* loaded = nullptr;
  manager->Load(source, nullptr, nullptr, [&](ContentData* d) { loaded = d; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return loaded != nullptr; }));
  std::string id;
  // The copy is passed, not the source, because the copy is what the loader holds.
  LoaderManager::SUnload(loaded, [&](const std::string& i) { id = i; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return !id.empty(); }));
  EXPECT_EQ(id, "second-level");
  EXPECT_EQ(ScenesWithIndex(2), 0);
}

TEST_F(LoaderManagerTest, TemplateContentCallsBackBeforeItIsActivated) {
  engine::GameObject* tmpl = engine::GameObject::Create("Room");
  tmpl->AddComponent<PrefabContent>();
  // The template is switched off, so the active state of the result must come from the loader
  // activating its own instance.
  tmpl->SetActive(false);
  auto* data = engine::Asset::Create<PrefabData>("Room");
  data->_prefabRef = tmpl->GetComponent<PrefabContent>();
  // Starts as true, so the check below fails if the callback never sets it.
  bool activeAtFinish = true;
  ContentData* finished = nullptr;
  manager->Load(data, nullptr, nullptr, [&](ContentData* d) {
    finished = d;
    // At this point the content exists but is not activated yet, which lets the caller prepare it
    // first. Once Load returns, it is active.
    activeAtFinish = d->Content->IsActivated;
  });
  ASSERT_NE(finished, nullptr) << "template content loads at once";
  EXPECT_FALSE(activeAtFinish);
  auto* content = static_cast<PrefabContent*>(finished->Content.get());
  EXPECT_TRUE(content->IsActivated);
  EXPECT_EQ(content->name(), "Room");
  // Prefab content has no scene of its own; it is placed under the manager.
  EXPECT_EQ(content->transform()->parent(), manager->transform());
  EXPECT_EQ(manager->ActiveContent.get(), content);
  EXPECT_EQ(manager->ActiveContentData.get(), finished);

  std::string id;
  engine::Ref<PrefabContent> ref = content;
  manager->Unload(finished, [&](const std::string& i) { id = i; });
  // Unloading a prefab calls back inside the call. The object itself is checked a frame later,
  // when its destruction has taken effect.
  EXPECT_EQ(id, "Room");
  eng.Step(1.0 / 60.0);
  EXPECT_FALSE(ref);
}

// Whoever waits for one of these loads would wait for ever: each says what is missing.
TEST_F(LoaderManagerTest, ALoadThatCannotFinishLogsWhatIsMissing) {
  // Each row holds a load that can't finish and the start of the message it must log. The load
  // takes the finish callback as a parameter, so the loop can check that it never fires.
  struct Case {
    const char* what;
    std::function<void(LoaderManager::FinishCallback)> load;
    const char* message;
  };
  const Case cases[] = {
      {"a scene without content",
       [&](auto done) { manager->Load(LoaderTestScenes::Data("NoContent", 3), nullptr, nullptr, done); },
       "[LoaderManager] Load stalled: no SceneContent in scene NoContent"},
      {"no content data", [&](auto done) { manager->Load(nullptr, nullptr, nullptr, done); },
       "[LoaderManager] Load stalled: content data is null"},
      {"a scene outside the build list",
       [&](auto done) { manager->Load(LoaderTestScenes::Data("Nowhere", 9), nullptr, nullptr, done); },
       "[LoaderManager] Load stalled: scene 9 of Nowhere failed to load"},
      {"a template without its content", [&](auto done) {
         manager->Load(engine::Asset::Create<PrefabData>("Empty"), nullptr, nullptr, done);
       },
       "[LoaderManager] Load stalled: prefab content of Empty is missing"},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps an earlier row's message from satisfying a later one.
    engine::LogCapture cap;
    bool finished = false;
    c.load([&](ContentData*) { finished = true; });
    // Long enough for a scene load to run its course, so a missing finish is not merely a slow
    // one.
    eng.StepFrames(120);
    EXPECT_FALSE(finished) << c.what;
    ASSERT_FALSE(cap.Texts(engine::LogType::Error).empty()) << c.what;
    bool stalled = false;
    for (const auto& m : cap.Messages()) {
      // Other messages may be logged along the way; only those the loader itself counts as stalls
      // are compared with the row's text.
      if (!LoaderManager::IsStallMessage(m)) continue;
      stalled = true;
      EXPECT_TRUE(m.text.starts_with(c.message)) << m.text;
    }
    // Without this the row would pass even if no message was recognised as a stall, since the loop
    // above would then have checked nothing.
    EXPECT_TRUE(stalled) << c.what;
  }
}

TEST_F(LoaderManagerTest, LoadingWithoutALoaderInTheSceneSaysSo) {
  // Destroyed immediately rather than at the end of the frame, so the static SLoad on the next
  // lines already finds no loader.
  engine::Object::DestroyImmediate(manager->gameObject());
  engine::LogCapture cap;
  bool finished = false;
  LoaderManager::SLoad(LoaderTestScenes::Data("LevelA", 1), nullptr, nullptr, [&](ContentData*) { finished = true; });
  eng.StepFrames(60);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[LoaderManager] Load stalled: no LoaderManager in the scene"));
}

TEST_F(LoaderManagerTest, ASecondLoaderIsDestroyedWithItsObjectAndTheManagerSurvivesSceneLoads) {
  eng.Step(1.0 / 60.0);
  EXPECT_EQ(LoaderManager::Instance(), manager);
  // The manager lives in the persistent scene, which is why loading and unloading levels does not
  // take it away.
  EXPECT_EQ(manager->gameObject()->scene(), &eng.scenes().persistentScene());
  engine::GameObject* other = engine::GameObject::Create("Other loader");
  other->AddComponent<LoaderManager>();
  engine::Ref<engine::GameObject> otherRef = other;
  eng.Step(1.0 / 60.0);
  // The whole object goes, not just the extra component, so nothing else should be kept on an
  // object that carries a second loader.
  EXPECT_FALSE(otherRef);
  EXPECT_EQ(LoaderManager::Instance(), manager);
}

}  // namespace
