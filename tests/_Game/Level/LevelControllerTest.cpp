/*
 * Runs LevelController and Portal in a headless engine, frame by frame, and checks what a staged
 * start, play and the level's end do to the scene and the save. PortalLevel wires the level, a
 * portal and the recording fake screens together; a test then edits the save or the components,
 * steps one frame, and calls Start, which drives Initialize until its callback. The save and the
 * quest log have to be set before that, since the start reads them. Results are read from the save
 * data in memory, the written player file, the captured log messages and the stage's list of
 * screen calls.
 */
#include "_Game/Level/LevelController.h"

#include <gtest/gtest.h>

#include "../SaveFixture.h"
#include "../Zones/ZoneTestKit.h"
#include "_Game/Level/Portal.h"
#include "_Game/Quests/Quest.h"
#include "_Game/Quests/QuestLog.h"
#include "engine/core/Debug.h"
#include "support/FakeScreens.h"

using namespace gmtest;

namespace {

// A level with a portal whose instant entry zone stands at (0, 0, 10), the player walking.
struct PortalLevel {
  SaveFixture saves;
  Level level;
  // Built from the level's player, so it has to stay declared after level: members are initialised
  // in declaration order.
  Walker walker{engine::Vector3(0.f), level.player->gameObject()};
  engine::Ref<Portal> portal;
  engine::Ref<Usable> entry;
  engine::Ref<engine::GameObject> gate;
  fakes::Stage stage;
  bool ended = false;

  PortalLevel() {
    // The saved rosters in these tests hold robots of these two types only.
    level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally, .actions = {}}));
    level.Register(MakeRobotTemplate({.type = Robots::B01, .faction = Factions::Ally, .actions = {}}));
    level.currency->_autoSave = true;
    level.level->_loadInventoryFromSave = true;
    engine::GameObject* go = engine::GameObject::Create("Portal");
    // Kept inactive until the portal's fields are filled, so whatever runs on activation finds its
    // zone, gate and animator in place.
    go->SetActive(false);
    gate = engine::GameObject::Create("Gate", go->transform());
    entry = MakeZone("Entry", engine::Vector3(0.f, 0.f, 10.f), false, 0.f, true, go->transform());
    portal = go->AddComponent<Portal>();
    portal->_usable = entry.get();
    portal->_gateObject = gate.get();
    portal->_lockAnimator = go->AddComponent<engine::Animator>();
    go->SetActive(true);
    level.level->Portal = portal.get();
    stage.Menus().Input();
  }
  // Steps until the start's callback fires, for at most 200 frames. Running out of frames is not
  // reported here: ended just stays false, so a test that depends on the start can assert it. The
  // callback holds this, so the fixture has to stay alive and in place while the start is pending.
  void Start(engine::Engine& eng) {
    level.level->Initialize([this] { ended = true; });
    for (int i = 0; i < 200 && !ended; ++i) eng.Step(kFrame);
  }
};

}  // namespace

TEST(LevelController, StagedStartFromASavedState) {
  engine::Engine eng;
  PortalLevel p;
  auto* save = p.saves.player;
  save->Currency.Metal = 120;
  save->PortalOpened = true;
  // The second argument is whether the robot is alive: two of the three are, which gives a squad
  // of 2 while the inventory still counts 3.
  save->Inventory.Robots = {std::make_shared<ItemRobot>(Robots::G01, true, 0),
                            std::make_shared<ItemRobot>(Robots::B01, false, 1),
                            std::make_shared<ItemRobot>(Robots::G01, true, 2)};
  int ready = 0;
  // Subscribed before the start because the event is raised during it; a count of 1 also rules out
  // a second raise.
  p.level.level->PlayerSquadInitialized.Subscribe([&] { ++ready; });
  eng.Step(kFrame);
  const float started = engine::Time::time();
  p.Start(eng);
  ASSERT_TRUE(p.ended);
  // Three frames of set-up, then the final wait.
  EXPECT_NEAR(engine::Time::time() - started, 3 * kFrame + LevelController::INITIALIZE_DELAY, 2 * kFrame);
  EXPECT_EQ(p.level.currency->Metal(), 120.f);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(p.level.playerSquad->Count(), 2) << "the living entries of the saved roster";
  EXPECT_EQ(p.level.inventory->RobotsCount(), 3);
  // Only the first three screen calls are compared, in order; later ones do not matter to this
  // test.
  EXPECT_EQ((fakes::Log{p.stage.log.begin(), p.stage.log.begin() + 3}),
            (fakes::Log{"counter set 120", "counter show", "portraits show"}));
  // The save said open: the portal opens at once, and the save is not written for it.
  RunUntil(eng, started + 1.3f);
  EXPECT_FALSE(p.gate->activeSelf());
  EXPECT_TRUE(p.entry->gameObject()->activeSelf());
  // A null file means that nothing has been written since the fixture was made.
  EXPECT_TRUE(p.saves.PlayerFile().is_null());
  EXPECT_FALSE(LevelController::InGameplay);
}

// The open-portal flag is written a moment after the quest index: a save between the two
// holds an index past the portal quest and a shut portal, which the staged start opens.
TEST(LevelController, StagedStartOpensThePortalWhenItsQuestIsBehindTheSavedIndex) {
  struct Case {
    int savedIndex;
    bool opens;
  };
  // Quest 1 is the one that opens the portal. An index of 2 has it behind, and so does 3, which is
  // past the last quest. At 1 it is still the current quest, and a negative index has no quest
  // behind it, even one as low as -7.
  for (const Case c : {Case{2, true}, Case{3, true}, Case{1, false}, Case{-1, false}, Case{-7, false}}) {
    engine::Engine eng;
    PortalLevel p;
    auto* log = p.level.level->gameObject()->AddComponent<QuestLog>();
    for (int i = 0; i < 3; ++i) {
      auto* quest = engine::Asset::Create<Quest>("Quest" + std::to_string(i));
      quest->OpenPortalOnCompletion = i == 1;
      log->_quests.emplace_back(quest);
    }
    p.level.level->QuestLog = log;
    p.saves.player->QuestLog.Index = c.savedIndex;
    eng.Step(kFrame);
    p.Start(eng);
    RunUntil(eng, engine::Time::time() + 0.5f);
    EXPECT_EQ(!p.gate->activeSelf(), c.opens) << c.savedIndex;
    EXPECT_EQ(p.saves.player->PortalOpened, c.opens) << "and recorded, this time: " << c.savedIndex;
  }
}

TEST(LevelController, PortalOpenedDuringPlayIsSaved) {
  engine::Engine eng;
  PortalLevel p;
  eng.Step(kFrame);
  p.Start(eng);
  EXPECT_TRUE(p.gate->activeSelf()) << "closed until a quest opens it";
  p.portal->Open();
  // The flag is recorded some time after Open, so the test waits out the opening before it looks
  // at both the save in memory and the file.
  RunUntil(eng, engine::Time::time() + 1.25f);
  EXPECT_TRUE(p.saves.player->PortalOpened);
  EXPECT_EQ(p.saves.PlayerFile()["PortalOpened"], true);
}

TEST(LevelController, StartOfPlay) {
  engine::Engine eng;
  PortalLevel p;
  auto* log = p.level.level->gameObject()->AddComponent<QuestLog>();
  log->_quests.emplace_back(engine::Asset::Create<Quest>("Quest"));
  p.level.level->QuestLog = log;
  eng.Step(kFrame);
  p.Start(eng);
  // Drops the calls made during the staged start, so the list holds only what StartLevel causes.
  p.stage.log.clear();
  p.level.level->StartLevel();
  EXPECT_TRUE(LevelController::InGameplay);
  EXPECT_TRUE(log->HasCurrentQuest());
  EXPECT_TRUE(p.level.player->IsEnabled());
  EXPECT_EQ(p.stage.log, (fakes::Log{"quests show"}))
      << "the joystick ignores touches over UI only from the next frame";
  eng.Step(kFrame);
  EXPECT_EQ(p.stage.log, (fakes::Log{"quests show", "joystick ignores UI"}));
}

TEST(LevelController, MetalChangesReachTheCounterAndThePopUp) {
  engine::Engine eng;
  PortalLevel p;
  p.level.currency->GainFeedbackData = engine::Asset::Create<engine::Asset>("GainPopUp");
  eng.Step(kFrame);
  p.Start(eng);
  p.stage.log.clear();
  // The counter shows the total and the pop-up the gain, both without their fraction, while the
  // fraction itself is kept. 12.7 shows as 12; adding 5 makes 17.7, shown as 17; paying 10 leaves
  // 7.7, shown as 7. The payment only refreshes the counter and raises no pop-up.
  p.level.currency->AddMetal(12.7f, Currency::EventData::Types::Loot, p.level.player->transform());
  p.level.currency->AddMetal(5.f, Currency::EventData::Types::Reward, engine::Vector3(1.f, 0.f, 0.f));
  p.level.currency->PayMetal(10.f, Currency::EventData::Types::BuyRepair, engine::Vector3(0.f));
  const std::string icon = R"( <size=150%><sprite index="0"><size=100%>)";
  EXPECT_EQ(p.stage.log, (fakes::Log{"counter collect from transform 12",
                                     "pop-up on transform <voffset=0.25em>+12</voffset>" + icon,
                                     "counter collect from position 17",
                                     "pop-up at position <voffset=0.25em>+5</voffset>" + icon, "counter refresh 7"}));
}

TEST(LevelController, EnteringThePortalEndsTheLevelWithTheSaveReset) {
  // Run once with the roster kept and once with it reset; the rest of the save is expected to come
  // out the same both ways.
  for (bool resetRoster : {false, true}) {
    engine::Engine eng;
    PortalLevel p;
    p.level.level->_resetSaveAtLevelEnd = resetRoster;
    auto* save = p.saves.player;
    save->LevelToLoad = 3;
    save->Shop.NewRobotIndex = 2;
    save->Shop.UpgradesCount = 1;
    save->QuestLog.Index = 4;
    save->QuestLog.Advancement = 2;
    save->Inventory.Robots = {std::make_shared<ItemRobot>(Robots::B01, true, 0),
                              std::make_shared<ItemRobot>(Robots::G01, false, 1)};
    eng.Step(kFrame);
    p.Start(eng);
    p.level.level->StartLevel();
    p.portal->Open();
    RunUntil(eng, engine::Time::time() + 1.3f);
    nlohmann::json atSuccess;
    // Copies the file at the very moment the message is logged. This separates what is written
    // before Level Success, with LevelToLoad still 3, from what follows it, when the file holds 4.
    auto token = engine::Debug::MessageReceived().Subscribe([&](const engine::LogMessage& m) {
      if (m.text == "Level Success") atSuccess = p.saves.PlayerFile();
    });
    p.walker.MoveTo(engine::Vector3(0.f, 0.f, 10.f));
    eng.Step(kFrame);
    const float entered = engine::Time::time();
    // On the frame of entry the player is already disabled and the portraits hidden, but the level
    // end itself comes later, within the next 0.3 s.
    EXPECT_FALSE(p.level.player->IsEnabled());
    EXPECT_EQ(p.stage.log.back(), "portraits hide");
    EXPECT_TRUE(atSuccess.is_null());
    RunUntil(eng, entered + 0.3f);
    // The handler refers to locals of this loop pass, so it is removed before they go out of
    // scope.
    engine::Debug::MessageReceived().Unsubscribe(token);
    ASSERT_FALSE(atSuccess.is_null()) << "the level end ran";
    EXPECT_EQ(atSuccess["PortalOpened"], false);
    EXPECT_EQ(atSuccess["QuestLog"]["Index"], -1);
    EXPECT_EQ(atSuccess["QuestLog"]["Advancement"], 0);
    EXPECT_EQ(atSuccess["Shop"]["NewRobotIndex"], 0);
    EXPECT_EQ(atSuccess["Shop"]["UpgradesCount"], 0);
    EXPECT_EQ(atSuccess["LevelToLoad"], 3) << "raised by Level Success only";
    if (resetRoster) {
      // Two robots were saved; the reset leaves a roster of one.
      EXPECT_EQ(atSuccess["Inventory"]["Robots"].size(), 1u);
    } else {
      ASSERT_EQ(atSuccess["Inventory"]["Robots"].size(), 2u) << "the roster, dead robots too, carries over";
      EXPECT_EQ(atSuccess["Inventory"]["Robots"][1]["Alive"], false);
    }
    EXPECT_EQ(p.saves.PlayerFile()["LevelToLoad"], 4);
    EXPECT_FALSE(LevelController::InGameplay);
  }
}

TEST(LevelController, ForcedEndsOnlyDuringPlay) {
  engine::Engine eng;
  PortalLevel p;
  engine::LogCapture cap;
  // Play has not begun, so both calls have to pass without ending anything. After StartLevel the
  // same ForceDefeat does end the level.
  p.level.level->ForceVictory();
  p.level.level->ForceDefeat();
  EXPECT_FALSE(cap.Contains(engine::LogType::Log, "Level Success"));
  EXPECT_FALSE(cap.Contains(engine::LogType::Log, "Level Failed"));
  p.level.level->StartLevel();
  p.level.level->ForceDefeat();
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Level Failed"));
  EXPECT_FALSE(LevelController::InGameplay);
}

// The controller stands alone here, with no currency, roster, portal or menus. Each gap has to
// give an error in the log while Initialize still reaches its callback within a second.
TEST(LevelController, MissingPartsAreLoggedAndTheStartGoesOn) {
  engine::Engine eng;
  SaveFixture saves;
  auto* level = engine::GameObject::Create("Level")->AddComponent<LevelController>();
  engine::LogCapture cap;
  bool ended = false;
  level->Initialize([&] { ended = true; });
  RunUntil(eng, 1.f);
  EXPECT_TRUE(ended);
  for (const char* text : {"[LevelController] No currency: metal is not loaded",
                           "[LevelController] No roster: the player's squad is not spawned",
                           "[LevelController] No portal: the level cannot end",
                           "[Framework] No MenuPlayerSquad: the squad portraits skipped"})
    EXPECT_TRUE(cap.Contains(engine::LogType::Error, text)) << text;
  level->StartLevel();
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "[LevelController] No player character to enable"));
}

TEST(Portal, OpensInTwoStepsAndAnOpenAgainDoesNotEnterTwice) {
  engine::Engine eng;
  PortalLevel p;
  int entered = 0, interacted = 0, opened = 0;
  p.portal->Entered.Subscribe([&] { ++entered; });
  p.portal->Interacted.Subscribe([&](InteractiveObject*) { ++interacted; });
  p.portal->Opened.Subscribe([&] { ++opened; });
  eng.Step(kFrame);
  EXPECT_FALSE(p.entry->gameObject()->activeSelf()) << "locked";
  const float t0 = engine::Time::time();
  p.portal->Open();
  EXPECT_TRUE(p.portal->_lockAnimator->IsTriggerSet(Portal::OPEN));
  // The two checks bracket the first step: the gate goes about half a second after Open. Opened is
  // raised only later, by 1.25 s.
  RunUntil(eng, t0 + 0.45f);
  EXPECT_TRUE(p.gate->activeSelf());
  RunUntil(eng, t0 + 0.55f);
  EXPECT_FALSE(p.gate->activeSelf());
  EXPECT_EQ(opened, 0);
  RunUntil(eng, t0 + 1.25f);
  EXPECT_EQ(opened, 1);
  // A second Open runs through again and raises Opened once more, yet walking in afterwards still
  // enters a single time.
  p.portal->Open();
  RunUntil(eng, engine::Time::time() + 1.25f);
  EXPECT_EQ(opened, 2);
  p.walker.MoveTo(engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(kFrame);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(interacted, 1);
  EXPECT_FALSE(p.entry->CanBeUsed) << "entered once";
}

// The player stands in the zone before it is active, so there is no later step into it to react
// to. The entry has to come from the opening itself: not yet at 1.2 s, but by 1.3 s.
TEST(Portal, PlayerAlreadyInTheZoneEntersWhenItOpens) {
  engine::Engine eng;
  PortalLevel p;
  int entered = 0;
  p.portal->Entered.Subscribe([&] { ++entered; });
  p.walker.MoveTo(engine::Vector3(0.f, 0.f, 10.f));
  eng.Step(kFrame);
  p.portal->Open();
  RunUntil(eng, engine::Time::time() + 1.2f);
  EXPECT_EQ(entered, 0);
  RunUntil(eng, engine::Time::time() + 0.1f);
  EXPECT_EQ(entered, 1);
}
