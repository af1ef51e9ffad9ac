/*
 * Runs a GameLoadHandler in a FrameworkSequence, with a Marker behind it, and checks that the
 * chain gets past the handler only when the level is loaded. The fixture builds what the handler
 * works with: save data, a two-level sequence, settings, a loading screen and a splash object. A
 * test first alters one of these, then calls Run, then steps the engine where the load needs
 * frames. In the two cases where the load can't finish, the marker stays unrun and the error log
 * tells why.
 */
#include "framework/Handlers/GameLoadHandler.h"

#include <gtest/gtest.h>

#include "../LoaderManager/LoaderTestScenes.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "framework/AppStart/FrameworkSettings.h"
#include "framework/AppStart/SceneLoadingScreen.h"
#include "framework/AppStart/SplashScreen.h"
#include "framework/FrameworkSequence.h"
#include "framework/LevelSequence/LevelSequenceByLoop.h"
#include "framework/SaveMaster.h"

namespace {

using namespace CorvalleFramework;
using CorvalleTools::LoaderManager::LoaderManager;

class Marker : public FrameworkHandler {
 public:
  void Execute() override {
    ran = true;
    // The fill is sampled as the chain arrives, because that is the moment the bar has to be full.
    fillWhenRun = SceneLoadingScreen::RegisteredInstance()->_progressBar->fillAmount();
    Continue();
  }
  bool ran = false;
  // A marker that never ran keeps -1, which can't be mistaken for an empty bar (0) or a full one
  // (1).
  float fillWhenRun = -1.f;
};

class GameLoadHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* master = engine::Asset::Create<SaveMaster>("SaveMaster");
    master->_userSave = UserSave::Create("user");
    master->_playerSave = PlayerSave::Create("player");
    master->Initialize();
    SaveMaster::LoadAll();

    sequence = engine::Asset::Create<LevelSequenceByLoop>("Levels");
    sequence->_levelsData = {LoaderTestScenes::Data("LevelA", 1), LoaderTestScenes::Data("LevelB", 2)};
    auto* sceneSettings = engine::Asset::Create<SceneSettings>("Scenes");
    sceneSettings->_levelSequence = sequence;
    auto* settings = engine::Asset::Create<FrameworkSettings>("Settings");
    settings->_sceneSettings = sceneSettings;
    // The sequence has to be linked before this call. Afterwards a test can still reach the scene
    // settings through FrameworkSettings::SceneSettings().
    settings->Initialize();

    engine::GameObject* screenObject = engine::GameObject::Create("Loading");
    auto* bar = engine::GameObject::Create("Bar", screenObject->transform())->AddComponent<engine::Image>();
    // The object stays inactive until _progressBar is assigned, so the screen component is first
    // activated with its bar in place.
    screenObject->SetActive(false);
    screen = screenObject->AddComponent<SceneLoadingScreen>();
    screen->_progressBar = bar;
    // A leftover fill of 0.7 lets the first test see that starting the load resets the bar to 0.
    bar->SetFillAmount(0.7f);
    screenObject->SetActive(true);
    splash = engine::GameObject::Create("Splash");
    splash->AddComponent<SplashScreen>();
  }
  // Start executes the handler before it returns, so logs and the bar can be checked straight
  // after Run, without a frame.
  void Run() {
    chain = FrameworkSequence::Create();
    chain->Next(std::make_shared<GameLoadHandler>(false)).Next(marker);
    chain->Start();
  }
  TempDataDir data;
  engine::Engine eng;
  // Members are built in the order they are declared: the engine has to exist before the scenes,
  // and the scenes come before the manager.
  LoaderTestScenes scenes{eng};
  LoaderManager* manager = LoaderTestScenes::Manager();
  LevelSequenceByLoop* sequence = nullptr;
  SceneLoadingScreen* screen = nullptr;
  engine::GameObject* splash = nullptr;
  std::shared_ptr<Marker> marker = std::make_shared<Marker>();
  std::shared_ptr<FrameworkSequence> chain;
  engine::LogCapture cap;
};

TEST_F(GameLoadHandlerTest, LoadsTheSavedLevelBehindTheLoadingScreenAndContinuesWhenItIsLoaded) {
  SaveMaster::PlayerSave()->LevelToLoad = 3;  // the sequence loops: level B
  // The Ref turns false once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::GameObject> splashRef = splash;
  Run();
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Game Load"));
  EXPECT_EQ(screen->_progressBar->fillAmount(), 0.f) << "shown from an empty bar";
  // One frame is enough for the splash to go, but not for the level to load, so the marker must
  // still be waiting.
  eng.Step(1.0 / 60.0);
  EXPECT_FALSE(splashRef) << "the splash object is disposed of";
  EXPECT_FALSE(marker->ran);
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return marker->ran; }));
  EXPECT_EQ(marker->fillWhenRun, 1.f);
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Finished Loading"));
  ASSERT_TRUE(manager->ActiveContent);
  EXPECT_EQ(manager->ActiveContent->name(), "LevelB");
}

TEST_F(GameLoadHandlerTest, AnEmptyLevelListStallsWithAnError) {
  sequence->_levelsData.clear();
  Run();
  // Sixty frames give a chain that wrongly continues the time to reach the marker.
  eng.StepFrames(60);
  EXPECT_FALSE(marker->ran);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Framework] Level sequence Levels has no level to load"));
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[LoaderManager] Load stalled: content data is null"));
}

TEST_F(GameLoadHandlerTest, WithoutALevelSequenceTheLoadStallsWithAnError) {
  FrameworkSettings::SceneSettings()->_levelSequence = nullptr;
  Run();
  // No frames are stepped here: the missing sequence is reported while the chain starts.
  EXPECT_FALSE(marker->ran);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[LoaderManager] Load stalled: no level sequence"));
}

}  // namespace
