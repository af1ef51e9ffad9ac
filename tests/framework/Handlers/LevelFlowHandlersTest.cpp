// The level-flow handlers against stand-in screens and a stand-in level.
#include <gtest/gtest.h>

#include "../LoaderManager/LoaderTestScenes.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "framework/AnalyticsService.h"
#include "framework/AppStart/FrameworkSettings.h"
#include "framework/FrameworkSequence.h"
#include "framework/Handlers/LevelFailedHandler.h"
#include "framework/Handlers/LevelLoadedHandler.h"
#include "framework/Handlers/LevelSuccessHandler.h"
#include "framework/Handlers/ReadyToPlayHandler.h"
#include "framework/Handlers/ReloadLevelHandler.h"
#include "framework/Handlers/StartPlayingHandler.h"
#include "framework/Handlers/UnloadLevelHandler.h"
#include "framework/LevelSequence/LevelSequenceByLoop.h"
#include "framework/SaveMaster.h"
#include "support/FakeScreens.h"

namespace {

using namespace CorvalleFramework;
using CorvalleTools::LoaderManager::LoaderManager;

class Marker : public FrameworkHandler {
 public:
  explicit Marker(fakes::Log* l) : log(l) {}
  void Execute() override {
    log->push_back("continued");
    Continue();
  }
  // Not owned: it points into the fixture's stage, which is declared before the chain and so is
  // destroyed after it.
  fakes::Log* log;
};

class LevelFlowTest : public ::testing::Test {
 protected:
  // The engine and the temporary directory are members, so they already exist when this body
  // creates and loads the save assets.
  LevelFlowTest() {
    auto* master = engine::Asset::Create<SaveMaster>("SaveMaster");
    master->_userSave = UserSave::Create("user");
    master->_playerSave = PlayerSave::Create("player");
    // This name decides the file on disk; the save test reads it back as PlayerData.save.
    master->_playerSave->saveConfig.fileName = "PlayerData";
    master->Initialize();
    SaveMaster::LoadAll();
  }
  void Run(std::vector<std::shared_ptr<FrameworkHandler>> handlers) {
    chain = FrameworkSequence::Create();
    for (auto& h : handlers) chain->Next(h);
    chain->Next(std::make_shared<Marker>(&stage.log));
    chain->Start();
  }
  TempDataDir data;
  engine::Engine eng;
  fakes::Stage stage;
  std::shared_ptr<FrameworkSequence> chain;
  engine::LogCapture cap;
};

using Log = fakes::Log;

TEST_F(LevelFlowTest, LevelLoadedClosesAnOpenCurtainAroundTheLevelStart) {
  stage.Curtain().Level();
  Run({std::make_shared<LevelLoadedHandler>()});
  EXPECT_EQ(stage.log, (Log{"curtain close", "level initializing", "level initialized", "curtain open", "continued"}));
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Level Loaded"));
}

TEST_F(LevelFlowTest, LevelLoadedWaitsForTheLevelStartAndTheCurtain) {
  stage.Curtain().Level();
  stage.curtain.closed = true;
  stage.curtain.instant = false;
  stage.level.instant = false;
  Run({std::make_shared<LevelLoadedHandler>()});
  EXPECT_EQ(stage.log, (Log{"level initializing"})) << "a closed curtain is not closed again";
  stage.level.Finish();
  // "curtain open" being the last entry also proves that the marker has not run yet, since the
  // curtain is still opening.
  EXPECT_EQ(stage.log.back(), "curtain open");
  stage.curtain.Finish();
  EXPECT_EQ(stage.log.back(), "continued");
}

// A missing curtain is accepted silently, unlike a missing level, which is logged as an error in
// the next test.
TEST_F(LevelFlowTest, LevelLoadedWithoutCurtainGoesOnRightAfterTheLevelStart) {
  stage.Level();
  Run({std::make_shared<LevelLoadedHandler>()});
  EXPECT_EQ(stage.log, (Log{"level initializing", "level initialized", "continued"}));
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0);
}

// The curtain still closes and opens although there is no level to start, so the screen is not
// left covered.
TEST_F(LevelFlowTest, LevelLoadedWithoutALevelLogsAndGoesOn) {
  stage.Curtain();
  Run({std::make_shared<LevelLoadedHandler>()});
  EXPECT_EQ(stage.log, (Log{"curtain close", "curtain open", "continued"}));
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Framework] No LevelController: the staged level start skipped"));
}

// The chain rests in ReadyToPlayHandler while the start screen is up. Hiding the screen releases
// it, and StartPlayingHandler and the marker then run within the Hide call.
TEST_F(LevelFlowTest, PlayStartsOnlyOnceTheStartScreenStartsHiding) {
  stage.All();
  Run({std::make_shared<ReadyToPlayHandler>(), std::make_shared<StartPlayingHandler>()});
  EXPECT_EQ(stage.log, (Log{"touch on", "start show"}));
  EXPECT_FALSE(AnalyticsService::IsRegisteringFps());
  stage.start.Hide();
  EXPECT_EQ(stage.log, (Log{"touch on", "start show", "start hide", "level start", "continued"}));
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Ready to play"));
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Start playing"));
}

TEST_F(LevelFlowTest, WithoutAStartScreenPlayGoesOnAtOnce) {
  stage.Level();
  Run({std::make_shared<ReadyToPlayHandler>(), std::make_shared<StartPlayingHandler>()});
  EXPECT_EQ(stage.log, (Log{"level start", "continued"}));
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Framework] No MenuStart: the start screen skipped"));
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[Framework] No TouchInputHandler: touch input on skipped"));
}

TEST_F(LevelFlowTest, LevelSuccessSavesTheNextLevelAndClosesTheCurtain) {
  stage.Curtain();
  SaveMaster::PlayerSave()->LevelToLoad = 4;
  // A curtain that does not finish by itself holds the chain, so the saved number can be checked
  // while the curtain is still closing.
  stage.curtain.instant = false;
  Run({std::make_shared<LevelSuccessHandler>()});
  EXPECT_EQ(SaveMaster::PlayerSave()->LevelToLoad, 5);
  // Reads the file itself, because the number in memory would be 5 even if nothing had been
  // written.
  EXPECT_NE(TempDataDir::Read(data.File("PlayerData.save")).find(R"("LevelToLoad":5)"), std::string::npos);
  EXPECT_EQ(stage.log, (Log{"curtain close"}));
  stage.curtain.Finish();
  EXPECT_EQ(stage.log.back(), "continued");
}

// The level number stops at the last one that has a next one, so it never overflows.
TEST_F(LevelFlowTest, LevelSuccessAtTheLastLevelNumberKeepsIt) {
  stage.Curtain();
  SaveMaster::PlayerSave()->LevelToLoad = PlayerSave::kMaxLevelToLoad;
  Run({std::make_shared<LevelSuccessHandler>()});
  EXPECT_EQ(SaveMaster::PlayerSave()->LevelToLoad, PlayerSave::kMaxLevelToLoad);
}

// The chain waits for the defeat screen to hide; a curtain closed any earlier would cover the
// screen while the player is looking at it.
TEST_F(LevelFlowTest, FailureShowsTheDefeatScreenAndClosesTheCurtainOnlyAfterIt) {
  stage.Curtain().Menus();
  Run({std::make_shared<LevelFailedHandler>()});
  EXPECT_EQ(stage.log, (Log{"defeat show"}));
  stage.defeat.Hide();
  EXPECT_EQ(stage.log, (Log{"defeat show", "defeat hide", "curtain close", "continued"}));
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Level Failed"));
}

// Runs two handlers against the real loader. The success handler raises the saved number from 0 to
// 1, and the reload handler then loads index 1, which is LevelB.
TEST_F(LevelFlowTest, SuccessThenReloadLoadsTheNextLevel) {
  LoaderTestScenes scenes{eng};
  auto* loader = LoaderTestScenes::Manager();
  auto* sequence = engine::Asset::Create<LevelSequenceByLoop>("Levels");
  sequence->_levelsData = {LoaderTestScenes::Data("LevelA", 1), LoaderTestScenes::Data("LevelB", 2)};
  auto* sceneSettings = engine::Asset::Create<SceneSettings>("Scenes");
  sceneSettings->_levelSequence = sequence;
  auto* settings = engine::Asset::Create<FrameworkSettings>("Settings");
  settings->_sceneSettings = sceneSettings;
  settings->Initialize();
  bool loaded = false;
  // LevelA is loaded first so that the reload has an old level to replace.
  LoaderManager::SLoad(sequence->GetLevel(0), nullptr, nullptr, [&](auto*) { loaded = true; });
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return loaded; }));
  ASSERT_EQ(loader->ActiveContent->name(), "LevelA");

  Run({std::make_shared<LevelSuccessHandler>(), std::make_shared<ReloadLevelHandler>()});
  ASSERT_TRUE(LoaderTestScenes::StepUntil(eng, [&] { return !stage.log.empty(); }));
  EXPECT_EQ(SaveMaster::PlayerSave()->LevelToLoad, 1);
  ASSERT_TRUE(loader->ActiveContent);
  EXPECT_EQ(loader->ActiveContent->name(), "LevelB") << "the content of the advanced level number";
  EXPECT_EQ(loader->GetAllLoadedLevelData().size(), 1u) << "the old level went first";
}

}  // namespace
