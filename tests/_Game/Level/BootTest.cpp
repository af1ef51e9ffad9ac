// The first scene run headless on a fresh data folder, as the app runs it, through the start
// of play in the first level.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "core/BeforeFirstScene.h"
#include "core/TempDataDir.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/analytics/RecordingAnalytics.h"
#include "engine/ui/EventSystem.h"
#include "framework/AppStart/SceneLoadingScreen.h"
#include "framework/LoaderManager/LoaderManager.h"
#include "framework/RemoteConfigs/RemoteConfigMaster.h"
#include "framework/SaveMaster.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"
#include "framework/UserTracker.h"
#include "engine/scene/Find.h"
#include "_Game/Level/Currency.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Level/Portal.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Combat/CombatManager.h"
#include "_Game/Quests/QuestLog.h"
#include "_Game/Quests/QuestPathView.h"
#include "_Game/Shops/PayZone.h"
#include "_Game/Shops/ShopRepair.h"
#include "_Game/Shops/ShopRobots.h"
#include "_Game/Shops/ShopUpgrade.h"
#include "_Game/Squads/Squad.h"
#include "motion/Curve/PolylineCurve.h"
#include "_Game/Zones/AttackZone.h"
#include "engine/physics/Rigidbody.h"
#include "_Game/Squads/SquadSpawner.h"
#include "_Game/Zones/ZoneManager.h"

namespace {

using CorvalleFramework::SaveMaster;
using CorvalleFramework::SceneLoadingScreen;
using CorvalleTools::LoaderManager::LoaderManager;

const std::vector<std::string> kStartOrder = {
    "[FRAMEWORK] Initialise Framework...", "App start", "Game Load", "Finished Loading",
    "[Framework] Wait for remote config", "Level Loaded", "Ready to play", "Start playing",
};

// Screens and touch input come with layers this program does not link; their absence is
// logged by the level flow and is not what these runs are about.
bool AboutAbsentScreen(const std::string& text) {
  for (const char* name : {"Transitioner", "MenuManager", "MenuStart", "MenuDefeat", "MenuCurrencyInfo",
                           "MenuPlayerSquad", "MenuQuests", "UiFeedback", "TouchInputHandler", "Joystick"})
    if (text.starts_with(std::string("[Framework] No ") + name + ":")) return true;
  return false;
}

// One frame; the player taps the start screen as soon as it shows.
void StepFrame(engine::Engine& eng) {
  eng.Step(1.0 / 60.0);
  if (auto* start = CorvalleFramework::Seam::Find<CorvalleFramework::Screens::Menu>("MenuStart")) start->Hide();
}

struct BootRun {
  std::vector<std::string> texts;
  std::vector<float> fills;  // the progress bar, frame by frame, while the loading screen shows
  std::optional<float> remoteResultAt;  // scaled time of the remote-config outcome
  float waitStartedAt = -1.f;
  std::string remoteResult;
  std::vector<std::string> loadedScenes;
  std::string activeContent;
  bool eventSystem = false;
  bool infoText = false;  // the loading screen's info line is a text component
  bool modules = false;  // the start-up modules of this build
  int sessionCount = -1;
  int levelToLoad = -1;
  int errors = 0;
  // The level in play at the end of the run.
  bool inGameplay = false;
  bool playerEnabled = false;
  int playerRobots = -1;
  std::map<std::string, int> enemyRobots;  // by squad object name
  int zones = -1;
  float metal = -1.f;
  bool portalGateShown = true;
  int questIndex = -2;
  int shopsPriced = 0;  // stations whose pay zone was given its price
  int shopsOpen = 0;    // and of those, the ones that take payments now
  bool guideLineShown = false;
};

// `analytics` replaces the default backend when given (for a run that never gets values).
// `play`, when given, runs after the boot's frames, with the engine still up.
BootRun Boot(double seconds, std::unique_ptr<engine::AnalyticsSdk> analytics = nullptr,
             const std::function<void(engine::Engine&)>& play = {}) {
  BootRun run;
  engine::EngineConfig config;
  config.assetsRoot = GRAVELMARCH_ASSETS_DIR;
  engine::Engine eng(config);
  if (analytics) engine::AnalyticsSdk::Install(std::move(analytics));
  engine::LogCapture cap;
  auto token = engine::Debug::MessageReceived().Subscribe([&](const engine::LogMessage& m) {
    if (m.text == "[Framework] Wait for remote config") run.waitStartedAt = engine::Time::time();
    if (m.text.starts_with("Remote config fetched") || m.text.starts_with("Fail to get remote config")) {
      run.remoteResult = m.text;
      run.remoteResultAt = engine::Time::time();
    }
  });
  CorvalleTools::Core::BeforeFirstScene::Run();
  EXPECT_TRUE(eng.scenes().LoadBuildList("build"));
  eng.scenes().LoadScene(0, engine::LoadSceneMode::Single);
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) {
    StepFrame(eng);
    SceneLoadingScreen* screen = SceneLoadingScreen::RegisteredInstance();
    if (screen) run.infoText = screen->_infoTxt.get() != nullptr;
    if (screen && screen->_progressBar && run.texts.empty()) {
      bool loading = false, finished = false;
      for (const auto& t : cap.Texts()) {
        loading |= t == "Game Load";
        finished |= t == "Finished Loading";
      }
      if (loading && !finished) run.fills.push_back(screen->_progressBar->fillAmount());
    }
  }
  if (play) play(eng);
  engine::Debug::MessageReceived().Unsubscribe(token);
  run.texts = cap.Texts();
  for (const auto& m : cap.Messages())
    if (m.type == engine::LogType::Error && !AboutAbsentScreen(m.text)) ++run.errors;
  // Scenes that hold something (the engine keeps an empty placeholder scene around).
  for (auto* s : eng.scenes().loadedScenes())
    if (s->rootCount() > 0) run.loadedScenes.push_back(s->name());
  if (auto* m = LoaderManager::RegisteredInstance(); m && m->ActiveContent) run.activeContent = m->ActiveContent->name();
  run.eventSystem = engine::EventSystem::current() != nullptr;
  run.modules = engine::FindObjectOfType<CorvalleTools::RemoteConfigs::RemoteConfigMaster>() &&
                engine::FindObjectOfType<CorvalleFramework::UserTracker>();
  if (auto* u = SaveMaster::UserSave()) run.sessionCount = u->SessionCount;
  if (auto* p = SaveMaster::PlayerSave()) run.levelToLoad = p->LevelToLoad;
  run.inGameplay = Gravelmarch::LevelController::InGameplay;
  if (auto* level = Gravelmarch::LevelController::Instance()) {
    if (auto* player = level->PlayerCharacter.get()) {
      run.playerEnabled = player->IsEnabled();
      if (player->Squad) run.playerRobots = player->Squad->Count();
    }
    if (level->Currency) run.metal = level->Currency->Metal();
    if (auto* portal = level->Portal.get(); portal && portal->_gateObject)
      run.portalGateShown = portal->_gateObject->activeSelf();
  }
  if (auto* level = Gravelmarch::LevelController::Instance()) {
    if (auto* log = level->QuestLog.get(); log && log->HasCurrentQuest()) run.questIndex = log->Index();
  }
  if (auto* level = Gravelmarch::LevelController::Instance()) {
    const Gravelmarch::ShopStation* stations[] = {level->ShopRobots.get(), level->ShopRepair.get(), level->ShopUpgrade.get()};
    for (const Gravelmarch::ShopStation* station : stations) {
      const Gravelmarch::PayZone* zone = station ? station->_payZone.get() : nullptr;
      run.shopsPriced += zone && zone->Price() > 0;
      run.shopsOpen += zone && zone->IsEnabled();
    }
  }
  if (auto* view = engine::FindObjectOfType<Gravelmarch::QuestPathView>()) run.guideLineShown = view->IsShowing() ||
      (view->_polyline && view->_polyline->gameObject()->activeSelf());
  for (auto* spawner : engine::FindObjectsOfType<Gravelmarch::SquadSpawner>())
    run.enemyRobots[spawner->gameObject()->name()] = spawner->GetComponent<Gravelmarch::Squad>()->Count();
  if (auto* zones = Gravelmarch::ZoneManager::Instance()) run.zones = static_cast<int>(zones->AttackZones().size());
  return run;
}

// `expected` appears in `texts` in this order (other lines may come between).
void ExpectInOrder(const std::vector<std::string>& texts, const std::vector<std::string>& expected) {
  std::size_t at = 0;
  for (const auto& t : texts)
    if (at < expected.size() && t == expected[at]) ++at;
  EXPECT_EQ(at, expected.size()) << "missing or out of order: " << (at < expected.size() ? expected[at] : "");
}

std::unique_ptr<engine::AnalyticsSdk> NeverReady() {
  auto sdk = std::make_unique<engine::RecordingAnalytics>();
  sdk->SetReadyDelay(std::nullopt);
  return sdk;
}

class BootTest : public ::testing::Test {
 protected:
  TempDataDir data;
};

TEST_F(BootTest, WithRemoteValuesTheStartChainRunsInOrderAndTheFirstLevelLoads) {
  TempDataDir::Write(data.File("remote-config.json"), R"({"readyAfterSeconds": 0.5, "configs": {"PriceFactor": "1.5"}})");
  BootRun run = Boot(5);

  ExpectInOrder(run.texts, kStartOrder);
  ASSERT_TRUE(run.remoteResultAt) << "no remote-config outcome logged";
  EXPECT_TRUE(run.remoteResult.starts_with("Remote config fetched with success in ")) << run.remoteResult;
  EXPECT_TRUE(run.remoteResult.ends_with("s")) << run.remoteResult;
  EXPECT_LT(*run.remoteResultAt - run.waitStartedAt, 3.f);
  EXPECT_EQ(run.errors, 0);

  // The saved level (0, a fresh save) is the sequence's first level, loaded beside the boot scene.
  EXPECT_EQ(run.loadedScenes, (std::vector<std::string>{"Boot", "Level01"}));
  EXPECT_EQ(run.activeContent, "Level01");
  EXPECT_TRUE(run.eventSystem);
  EXPECT_TRUE(run.infoText);
  EXPECT_TRUE(run.modules);
  EXPECT_EQ(run.levelToLoad, 0);

  // The bar starts empty, never goes back, and is full when the load ends.
  ASSERT_GE(run.fills.size(), 10u);
  EXPECT_EQ(run.fills.front(), 0.f);
  for (std::size_t i = 1; i < run.fills.size(); ++i) EXPECT_GE(run.fills[i], run.fills[i - 1]) << i;
  EXPECT_EQ(run.fills.back(), 1.f);

  // The session is recorded in the user save file; the player save is read (and reset, for a
  // first run) but only gameplay writes it.
  EXPECT_EQ(run.sessionCount, 1);
  const std::string userSave = TempDataDir::Read(data.File("UserData.save"));
  EXPECT_NE(userSave.find(R"("SessionCount":1)"), std::string::npos) << userSave;
}

TEST_F(BootTest, WithoutRemoteValuesTheWaitTimesOutAfterThreeSecondsWithDefaults) {
  BootRun run = Boot(5, NeverReady());

  ExpectInOrder(run.texts, kStartOrder);
  ASSERT_TRUE(run.remoteResultAt);
  // Checked every 0.1 s: the first check past 3 s gives up, 3.0 or 3.1 s in on a 60 Hz clock.
  EXPECT_TRUE(run.remoteResult == "Fail to get remote config, waiting 3.0s... taking default or saved values" ||
              run.remoteResult == "Fail to get remote config, waiting 3.1s... taking default or saved values")
      << run.remoteResult;
  const float waited = *run.remoteResultAt - run.waitStartedAt;
  EXPECT_GT(waited, 3.f);
  EXPECT_LT(waited, 3.2f);
  EXPECT_EQ(run.errors, 1) << "the time-out is the only error";
  EXPECT_EQ(run.loadedScenes, (std::vector<std::string>{"Boot", "Level01"}));
}

TEST_F(BootTest, ASecondRunContinuesTheSessionCount) {
  EXPECT_EQ(Boot(1).sessionCount, 1);
  EXPECT_EQ(Boot(1).sessionCount, 2);
  EXPECT_NE(TempDataDir::Read(data.File("UserData.save")).find(R"("SessionCount":2)"), std::string::npos);
}

TEST_F(BootTest, TheSavedLevelNumberPicksTheLevelToLoad) {
  TempDataDir::Write(data.File("PlayerData.save"), R"({"LevelToLoad": 1})");
  EXPECT_EQ(Boot(1).loadedScenes, (std::vector<std::string>{"Boot", "Level02"}));
  TempDataDir::Write(data.File("PlayerData.save"), R"({"LevelToLoad": 2})");
  EXPECT_EQ(Boot(1).loadedScenes, (std::vector<std::string>{"Boot", "Level01"})) << "the sequence loops to its start";
}

TEST_F(BootTest, AFreshFolderBootsIntoPlayInTheFirstLevel) {
  BootRun run = Boot(6);
  ExpectInOrder(run.texts, kStartOrder);
  EXPECT_EQ(run.errors, 1) << "the remote-config time-out is the only error";
  EXPECT_TRUE(run.inGameplay);
  EXPECT_TRUE(run.playerEnabled);
  EXPECT_EQ(run.playerRobots, 1) << "the default roster";
  EXPECT_EQ(run.enemyRobots["EnemySquad"], 1) << "spawned when the player's squad was ready";
  EXPECT_EQ(run.enemyRobots["GuardianSquad"], 0) << "waits for its quest";
  EXPECT_EQ(run.zones, 1);
  EXPECT_EQ(run.metal, 0.f);
  EXPECT_TRUE(run.portalGateShown);
  EXPECT_EQ(run.questIndex, 0) << "the first quest runs";
  EXPECT_TRUE(run.guideLineShown) << "the guide line leads to the first enemies";
  EXPECT_EQ(run.shopsPriced, 3) << "the robot shop, the repair and the upgrade station";
  EXPECT_EQ(run.shopsOpen, 2) << "nothing to repair yet";
}

// In the first level as shipped, the player walks onto the enemy's attack zone, holds it
// and wins the fight; the enemy's metal reaches the save.
TEST_F(BootTest, InTheFirstLevelTheEnemyZoneStartsAFight) {
  bool fought = false, won = false;
  float metal = 0.f;
  Boot(6, nullptr, [&](engine::Engine& eng) {
    auto* level = Gravelmarch::LevelController::Instance();
    ASSERT_NE(level, nullptr);
    Gravelmarch::AttackZone* zone = engine::FindObjectOfType<Gravelmarch::AttackZone>();
    ASSERT_NE(zone, nullptr);
    auto* body = level->PlayerCharacter->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->MovePosition(zone->transform()->position());
    for (int i = 0; i < 60 * 30 && !won; ++i) {
      StepFrame(eng);
      fought |= Gravelmarch::CombatManager::InCombat;
      won = fought && !Gravelmarch::CombatManager::InCombat && zone->Squad->Count() == 0;
    }
    metal = level->Currency->Metal();
  });
  EXPECT_TRUE(fought);
  EXPECT_TRUE(won);
  EXPECT_GT(metal, 0.f);
  const std::string save = TempDataDir::Read(data.File("PlayerData.save"));
  EXPECT_NE(save.find(R"("Metal":)" + std::to_string(static_cast<int>(metal))), std::string::npos) << save;
}

// Through the open portal of the first level into play in the second.
TEST_F(BootTest, ThePortalLeadsIntoPlayInTheNextLevel) {
  TempDataDir::Write(data.File("PlayerData.save"), R"({"LevelToLoad": 0, "PortalOpened": true})");
  int playing = 0;
  std::string nextLevel;
  BootRun run = Boot(6, nullptr, [&](engine::Engine& eng) {
    auto* level = Gravelmarch::LevelController::Instance();
    ASSERT_NE(level, nullptr);
    engine::LogCapture cap;
    level->PlayerCharacter->GetComponent<engine::Rigidbody>()->MovePosition(level->Portal->transform()->position());
    for (int i = 0; i < 60 * 5; ++i) StepFrame(eng);
    for (const auto& t : cap.Texts()) playing += t == "Start playing";
    ExpectInOrder(cap.Texts(), {"Level Success", "Reload Level", "Level Loaded", "Ready to play", "Start playing"});
    if (auto* next = Gravelmarch::LevelController::Instance()) nextLevel = next->gameObject()->name();
  });
  EXPECT_EQ(playing, 1);
  EXPECT_EQ(nextLevel, "Level02");
  EXPECT_EQ(run.levelToLoad, 1);
  EXPECT_TRUE(run.inGameplay);
  const std::string save = TempDataDir::Read(data.File("PlayerData.save"));
  EXPECT_NE(save.find(R"("PortalOpened":false)"), std::string::npos) << save;
}

TEST_F(BootTest, ASavedFolderResumesItsLevelWhereItStood) {
  TempDataDir::Write(data.File("PlayerData.save"),
                     R"({"LevelToLoad": 1, "PortalOpened": true, "Currency": {"Metal": 250},)"
                     R"("Inventory": {"Robots": [{"Robot": 1, "Alive": true, "Index": 0}, {"Robot": 2, "Alive": false, "Index": 1},)"
                     R"({"Robot": 3, "Alive": true, "Index": 2}]}, "QuestLog": {"Index": 2, "Advancement": 0}})");
  BootRun run = Boot(6);
  ExpectInOrder(run.texts, kStartOrder);
  EXPECT_EQ(run.loadedScenes, (std::vector<std::string>{"Boot", "Level02"}));
  EXPECT_TRUE(run.inGameplay);
  EXPECT_EQ(run.metal, 250.f);
  EXPECT_EQ(run.playerRobots, 2) << "the living robots of the saved roster";
  EXPECT_GT(run.enemyRobots["GuardianSquad"], 0) << "its quest is behind the saved index";
  EXPECT_FALSE(run.portalGateShown) << "opened from the save";
}

}  // namespace
