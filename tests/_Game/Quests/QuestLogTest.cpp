/*
 * Drives a quest log through a real level and checks what it counts, saves, raises and reports. A
 * typical test builds a QuestLevel, spawns the player's squad, fills the quest chain, calls
 * Initialize, then pays, repairs or raises an event by hand and reads the result. The order
 * matters: metal, robots and saved progress set before Initialize are the state the log starts
 * from, while those set after it arrive as events. Results are read from the log itself, from the
 * save object or its file, and from the recording publisher that stands in for analytics.
 */
#include <gtest/gtest.h>

#include <functional>

#include "QuestTestKit.h"
#include "engine/core/Debug.h"

using namespace gmtest;
using Types = Quest::Types;
using Kind = engine::ProgressionRecord::Kind;

namespace {

// Holds robot templates for both sides: G01 is registered a second time with the enemy faction,
// because Enemy() needs that one and not the player's. G02 and G03 are there for the upgrade
// cases.
struct QuestLevel : SavedLevel {
  QuestLevel() {
    level.Register(MakeRobotTemplate({.type = Robots::G01}));
    level.Register(MakeRobotTemplate({.type = Robots::B01}));
    level.Register(MakeRobotTemplate({.type = Robots::G02}));
    level.Register(MakeRobotTemplate({.type = Robots::G03}));
    level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Enemy}));
  }
  // Appends straight to the log's list, so a quest's position in the argument is the index that
  // Index(), the save and JumpToIndex refer to. Call it before Initialize, which picks the current
  // quest from this list.
  void Chain(std::vector<Quest*> quests) {
    for (Quest* q : quests) log->_quests.emplace_back(q);
  }
  // Makes a new one-robot squad on each call. The robot stays alive: tests pass it to Death.Raise,
  // so the event alone is what gets counted.
  Robot* Enemy() {
    Squad* squad = MakeSquad("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 10.f));
    squad->Initialize(std::vector<Robots>{Robots::G01});
    return squad->GetRobot(0);
  }
  void Metal(float amount) { level.currency->AddMetal(amount, Currency::EventData::Types::Loot, engine::Vector3(0.f)); }
  // The payment type matters for jump conditions, which can ignore the purchase the quest itself
  // asks for. The default, BuyRepair, is not the purchase of any quest that is tested with it.
  bool Pay(float amount, Currency::EventData::Types type = Currency::EventData::Types::BuyRepair) {
    return level.currency->PayMetal(amount, type, engine::Vector3(0.f));
  }
};

}  // namespace

// Each quest type counts its own events; a finished quest moves the chain on to a plain
// Unknown quest that never completes by itself.
TEST(QuestLog, EachTypeCountsItsEvents) {
  // One row of the table: metal is the balance before Initialize, act runs after it, and
  // advancement is what the first quest should then show.
  struct Case {
    const char* name;
    Types type;
    int count;
    std::vector<Robots> roster;
    float metal;
    std::function<void(QuestLevel&)> act;
    int advancement;  // of the quest, before it completes (-1: completed)
  };
  // Fractions are cut off: 120 + 30.9 gives 150, a gain of 12.9 counts 12 and a payment of 7.5
  // counts 7. Gained and spent metal are separate sums, so paying 40 takes nothing from the 12
  // gained, and the starting 100 is not a gain. With 600 metal a goal of 500 is met within
  // Initialize, so that row needs no action. The last row's 99 is out of reach for three robots;
  // it completes because set-up replaces the count with the roster size.
  const std::vector<Case> cases = {
      {"reach metal", Types::ReachMetal, 500, {Robots::G01}, 120.f, [](QuestLevel& w) { w.Metal(30.9f); }, 150},
      {"reach metal at set-up", Types::ReachMetal, 500, {Robots::G01}, 600.f, [](QuestLevel&) {}, -1},
      {"gain metal", Types::GainMetal, 50, {Robots::G01}, 100.f,
       [](QuestLevel& w) { w.Metal(12.9f); w.Pay(40.f); }, 12},
      {"spend metal", Types::SpendMetal, 50, {Robots::G01}, 100.f,
       [](QuestLevel& w) { w.Pay(7.5f); w.Metal(20.f); }, 7},
      {"spend metal done", Types::SpendMetal, 50, {Robots::G01}, 100.f, [](QuestLevel& w) { w.Pay(50.f); }, -1},
      {"frags", Types::Frags, 3, {Robots::G01}, 0.f,
       [](QuestLevel& w) {
         // Two deaths are raised but one is expected: the enemy counts as a frag, the player's own
         // robot does not.
         w.level.manager->Death.Raise(w.Enemy());
         w.level.manager->Death.Raise(w.level.playerSquad->GetRobot(0));
       }, 1},
      {"squad count", Types::SquadCount, 3, {Robots::G01}, 0.f,
       [](QuestLevel& w) { w.level.inventory->NewRobot(Robots::B01, engine::Vector3(0.f), engine::Quat::Identity()); }, 2},
      {"new robot", Types::NewRobot, 1, {Robots::G01}, 0.f,
       [](QuestLevel& w) { w.level.inventory->NewRobot(Robots::B01, engine::Vector3(0.f), engine::Quat::Identity()); }, -1},
      {"repair", Types::Repair, 2, {Robots::G01, Robots::B01}, 0.f,
       [](QuestLevel& w) {
         // RepairNextRobot needs a robot that is down, so one is marked dead first. One repair out
         // of two leaves the quest open at 1.
         w.level.inventory->GetRobots()[1]->Alive = false;
         w.level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());
       }, 1},
      {"upgrade", Types::Upgrade, 2, {Robots::G01}, 0.f, [](QuestLevel& w) { w.level.inventory->UpgradeNextRobot(); }, 1},
      {"upgrades count", Types::UpgradesCount, 2, {Robots::G02}, 0.f,
       [](QuestLevel&) {}, 1},
      {"upgrades count done", Types::UpgradesCount, 2, {Robots::G02}, 0.f,
       [](QuestLevel& w) { w.level.inventory->UpgradeNextRobot(); }, -1},
      {"repair all", Types::RepairAll, 99, {Robots::G01, Robots::B01}, 0.f,
       [](QuestLevel& w) { w.level.inventory->NewRobot(Robots::B01, engine::Vector3(0.f), engine::Quat::Identity()); }, -1},
  };
  for (const Case& c : cases) {
    // A fresh level for each row keeps metal, save and quest index from carrying over to the next.
    QuestLevel w;
    w.level.SpawnPlayer(c.roster);
    // Added before Initialize, so quests that count gains must not see it, while ReachMetal must.
    w.Metal(c.metal);
    Quest* quest = MakeQuest(c.type, c.count);
    w.Chain({quest, MakeQuest(Types::Unknown, 0, "Next")});
    ASSERT_TRUE(w.log->Initialize()) << c.name;
    c.act(w);
    if (c.advancement < 0) {
      EXPECT_EQ(w.log->Index(), 1) << c.name;
    } else {
      EXPECT_EQ(w.log->Index(), 0) << c.name;
      // Advancement is tested before it is read, so a missing one stops the test instead of
      // crashing it.
      ASSERT_TRUE(w.log->Advancement) << c.name;
      EXPECT_EQ(w.log->Advancement->Advancement, c.advancement) << c.name;
      // The save object has to follow the log at every step, otherwise leaving the level midway
      // would lose progress.
      EXPECT_EQ(w.save->QuestLog.Advancement, c.advancement) << c.name;
    }
  }
}

TEST(QuestLog, RepairAllCountsTheLivingAgainstTheRosterSize) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01, Robots::B01});
  // Two of three robots are down, so the quest starts at 1 living robot. The count of 1 passed
  // below would be met at once if set-up did not overwrite it with the roster size of 3.
  w.level.inventory->GetRobots()[1]->Alive = false;
  w.level.inventory->GetRobots()[2]->Alive = false;
  Quest* quest = MakeQuest(Types::RepairAll, 1);
  w.Chain({quest, MakeQuest(Types::Unknown, 0)});
  w.log->Initialize();
  EXPECT_EQ(quest->Count, 3);
  EXPECT_EQ(w.log->GetAdvancementString(), "1 / 3");
  w.level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(w.log->GetAdvancementString(), "2 / 3");
  // The second repair brings the living to 3 of 3, which completes the quest and moves the chain
  // on.
  w.level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(w.log->Index(), 1);
}

TEST(QuestLog, QuestsAreReportedAsProgressionsAndSavedAsTheyGo) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01});
  // Shifts the reported level numbers: a quest is reported as this start index plus its own index
  // plus one, so quests 0 and 1 become 11 and 12.
  w.log->_alanyticsStartIndex = 10;
  w.Chain({MakeQuest(Types::GainMetal, 10), MakeQuest(Types::GainMetal, 5)});
  std::vector<std::string> seen;
  // Subscribed before Initialize, because the first quest's "init 0" is raised during that call.
  w.log->QuestInitialized.Subscribe([&](const auto& a) { seen.push_back("init " + std::to_string(a.QuestIndex)); });
  w.log->QuestProgressed.Subscribe([&](const auto& a) { seen.push_back("progress " + std::to_string(a.Advancement)); });
  w.log->QuestCompleted.Subscribe([&](const auto& a) { seen.push_back("done " + std::to_string(a.QuestIndex)); });
  w.log->AllQuestsFinished.Subscribe([&] { seen.push_back("all"); });
  ASSERT_TRUE(w.log->Initialize());
  EXPECT_EQ(w.FileQuestIndex(), 0);
  w.Metal(4.f);
  EXPECT_EQ(w.File()["QuestLog"]["Advancement"], 4);
  // 4 + 6 reaches the goal of 10. The last progress is raised before the completion, and the next
  // quest is initialized after it with its advancement back at 0, which the file must already
  // show.
  w.Metal(6.f);
  EXPECT_EQ(w.FileQuestIndex(), 1);
  EXPECT_EQ(w.File()["QuestLog"]["Advancement"], 0);
  w.Metal(5.f);
  // One shared list for all four events, so the check covers their order relative to each other
  // and not just their number.
  EXPECT_EQ(seen, (std::vector<std::string>{"init 0", "progress 4", "progress 10", "done 0", "init 1", "progress 5",
                                            "done 1", "all"}));
  EXPECT_EQ(w.publisher->records(), (std::vector<engine::ProgressionRecord>{
                                        {11, Kind::Start}, {11, Kind::Complete}, {12, Kind::Start}, {12, Kind::Complete}}));
  EXPECT_TRUE(w.log->AllQuestsAreFinished());
  EXPECT_FALSE(w.log->HasCurrentQuest());
  // An index of 2 is one past the last quest. That is how a finished chain is saved, and why a
  // later Initialize has nothing to start.
  EXPECT_EQ(w.FileQuestIndex(), 2);
  // Starting the level again before the portal finds no quest.
  EXPECT_FALSE(w.log->Initialize());
}

TEST(QuestLog, TheLevelStartResumesTheSavedQuestAndReadsDamagedIndicesAsTheFirst) {
  // Pairs of saved index and expected index. A negative index falls back to quest 0, but the saved
  // advancement of 3 is kept in all three cases.
  for (const auto& [index, expected] : std::vector<std::pair<int, int>>{{1, 1}, {-1, 0}, {-7, 0}}) {
    QuestLevel w;
    w.level.SpawnPlayer({Robots::G01});
    w.Chain({MakeQuest(Types::GainMetal, 10), MakeQuest(Types::GainMetal, 10)});
    w.save->QuestLog.Index = index;
    w.save->QuestLog.Advancement = 3;
    ASSERT_TRUE(w.log->Initialize());
    EXPECT_EQ(w.log->Index(), expected);
    EXPECT_EQ(w.log->Advancement->Advancement, 3);
    // With no start index set, the reported level is the quest index plus one.
    EXPECT_EQ(w.publisher->records().front().level, expected + 1);
  }
}

TEST(QuestLog, JumpConditions) {
  using C = Quest::JumpCondition::Types;
  using M = Currency::EventData::Types;
  struct Case {
    const char* name;
    Types type;
    C condition;
    int limit;
    std::function<void(QuestLevel&)> act;
    bool jumps;
  };
  // Play starts with 100 metal and two robots. Paying 60 leaves 40, below the minimum of 50, and
  // jumps; paying 40 leaves 60 and does not. The maximum is inclusive: 100 + 50 hits 150 and
  // jumps, 149 does not. For the squad, 1 is below the minimum of 2, while 2 itself is still
  // enough. A NewRobot quest ignores the drop caused by buying a new robot, since that purchase is
  // its own goal, but not the drop caused by an upgrade.
  const std::vector<Case> cases = {
      {"metal min on a payment", Types::Frags, C::MetalMin, 50, [](QuestLevel& w) { w.Pay(60.f); }, true},
      {"metal min above", Types::Frags, C::MetalMin, 50, [](QuestLevel& w) { w.Pay(40.f); }, false},
      {"metal min on its own purchase", Types::NewRobot, C::MetalMin, 50,
       [](QuestLevel& w) { w.Pay(60.f, M::BuyNewRobot); }, false},
      {"metal min on another purchase", Types::NewRobot, C::MetalMin, 50,
       [](QuestLevel& w) { w.Pay(60.f, M::BuyUpgrade); }, true},
      {"metal max", Types::Frags, C::MetalMax, 150, [](QuestLevel& w) { w.Metal(50.f); }, true},
      {"metal max below", Types::Frags, C::MetalMax, 150, [](QuestLevel& w) { w.Metal(49.f); }, false},
      {"squad min", Types::Frags, C::SquadMinCount, 2, [](QuestLevel& w) { w.level.playerSquad->CountChanged.Raise(1); },
       true},
      {"squad min kept", Types::Frags, C::SquadMinCount, 2,
       [](QuestLevel& w) { w.level.playerSquad->CountChanged.Raise(2); }, false},
  };
  for (const Case& c : cases) {
    QuestLevel w;
    w.level.SpawnPlayer({Robots::G01, Robots::G01});
    w.Metal(100.f);
    // None of the actions brings this quest near its count of 5, so any move along the chain comes
    // from the jump.
    Quest* quest = MakeQuest(c.type, 5);
    quest->Condition.Type = c.condition;
    quest->Condition.Count = c.limit;
    // Jumps over the quest at index 1, so a jump cannot be mistaken for an ordinary step to the
    // next quest.
    quest->Condition.JumpToIndex = 2;
    w.Chain({quest, MakeQuest(Types::Unknown, 0, "Skipped"), MakeQuest(Types::Unknown, 0, "Target")});
    int completed = 0;
    // A jump does raise QuestCompleted for the quest it leaves, although the publisher gets no
    // completion record for it.
    w.log->QuestCompleted.Subscribe([&](const auto&) { ++completed; });
    w.log->Initialize();
    c.act(w);
    EXPECT_EQ(w.log->Index(), c.jumps ? 2 : 0) << c.name;
    EXPECT_EQ(completed, c.jumps ? 1 : 0) << c.name;
    // A jump starts the quest it lands on, but completes nothing for the analytics.
    EXPECT_EQ(w.publisher->records().size(), c.jumps ? 2u : 1u) << c.name;
  }
}

TEST(QuestLog, ANegativeJumpIndexStartsTheChainOver) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::G01});
  Quest* first = MakeQuest(Types::Frags, 5);
  Quest* second = MakeQuest(Types::Frags, 5);
  second->Condition.Type = Quest::JumpCondition::Types::SquadMinCount;
  second->Condition.Count = 2;
  second->Condition.JumpToIndex = -3;
  w.Chain({first, second});
  // Starts at the second quest, so that returning to index 0 is a visible change.
  w.save->QuestLog.Index = 1;
  w.log->Initialize();
  // The count travels with the event; both robots are in fact still there. 1 is below the minimum
  // of 2, so the jump to -3 fires and is read as index 0.
  w.level.playerSquad->CountChanged.Raise(1);
  EXPECT_EQ(w.log->Index(), 0);
  EXPECT_EQ(w.log->CurrentQuest.get(), first);
}

// After a fight that leaves a robot to repair, the repair quest interrupts the chain once
// per level, and the interrupted quest resumes with its advancement.
TEST(QuestLog, TheRepairOverrideQuest) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  Quest* frags = MakeQuest(Types::Frags, 5);
  Quest* repair = MakeQuest(Types::Repair, 1, "Repair");
  w.log->_overrideQuest = repair;
  w.Chain({frags, MakeQuest(Types::Unknown, 0)});
  std::vector<int> completedIndices;
  w.log->QuestCompleted.Subscribe([&](const auto& a) { completedIndices.push_back(a.QuestIndex); });
  // Both robots are alive here, so the chain starts normally. With one already down, the repair
  // quest would come first.
  ASSERT_TRUE(w.log->Initialize());
  w.level.manager->Death.Raise(w.Enemy());
  w.level.manager->Death.Raise(w.Enemy());
  // The robot must be down before CombatEnded is raised, because that event is when the log looks
  // for something to repair.
  w.level.inventory->GetRobots()[1]->Alive = false;
  w.level.manager->CombatEnded.Raise();
  EXPECT_EQ(w.log->CurrentQuest.get(), repair);
  EXPECT_TRUE(w.log->IsOverridingQuest());
  EXPECT_EQ(completedIndices, std::vector<int>{0});  // a spawner waiting for quest 0 goes now
  EXPECT_TRUE(w.save->QuestLog.IsOverriding);
  // The saved index stays on the interrupted quest, and the IsOverriding flag alone marks the
  // interruption.
  EXPECT_EQ(w.save->QuestLog.Index, 0);
  w.level.manager->Death.Raise(w.Enemy());  // not counted by the repair quest
  w.level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(w.log->CurrentQuest.get(), frags);
  // The two frags from before the interruption are still there; the third death fell within the
  // repair quest and is not added afterwards.
  EXPECT_EQ(w.log->Advancement->Advancement, 2);
  EXPECT_FALSE(w.save->QuestLog.IsOverriding);
  // Once per level: the next fight that leaves a robot to repair changes nothing.
  w.level.inventory->GetRobots()[1]->Alive = false;
  w.level.manager->CombatEnded.Raise();
  EXPECT_EQ(w.log->CurrentQuest.get(), frags);
  EXPECT_EQ(w.log->Overrides(), 1);
  // Only one start report for quest 0, none for the repair quest.
  EXPECT_EQ(w.publisher->records(), (std::vector<engine::ProgressionRecord>{{1, Kind::Start}}));
}

TEST(QuestLog, ASquadLossIsNotCountedWhileTheRepairQuestCouldBegin) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  w.log->_overrideQuest = MakeQuest(Types::Repair, 1, "Repair");
  w.Chain({MakeQuest(Types::SquadCount, 3), MakeQuest(Types::Unknown, 0)});
  w.log->Initialize();
  EXPECT_EQ(w.log->Advancement->Advancement, 2);
  w.level.inventory->GetRobots()[1]->Alive = false;
  // The squad shrinks from 2 to 1, yet the advancement stays at 2: with a robot down and the
  // repair quest still unused, the loss may be about to be repaired.
  w.level.playerSquad->CountChanged.Raise(1);
  EXPECT_EQ(w.log->Advancement->Advancement, 2);
}

TEST(QuestLog, TheLevelStartsWithTheRepairQuestWhenARobotCanBeRepaired) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  w.level.inventory->GetRobots()[1]->Alive = false;
  Quest* repair = MakeQuest(Types::Repair, 1, "Repair");
  w.log->_overrideQuest = repair;
  w.Chain({MakeQuest(Types::GainMetal, 10)});
  // The chain has one quest, so index 1 is past its end. Initialize still returns true, because
  // the repair quest can run without a chain quest behind it.
  w.save->QuestLog.Index = 1;  // chain already done
  ASSERT_TRUE(w.log->Initialize());
  EXPECT_EQ(w.log->CurrentQuest.get(), repair);
  // A repair quest begun at the level start does not use up the one interruption allowed per
  // level.
  EXPECT_EQ(w.log->Overrides(), 0);
  int finished = 0;
  w.log->AllQuestsFinished.Subscribe([&] { ++finished; });
  // Finishing the repair returns to a chain that is already done, so AllQuestsFinished is raised
  // now, exactly once.
  w.level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(finished, 1);
}

TEST(QuestLog, ResumingAfterTheRepairQuestTestsTheJumpConditionAtOnce) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  Quest* first = MakeQuest(Types::Frags, 5);
  first->Condition.Type = Quest::JumpCondition::Types::MetalMax;
  first->Condition.Count = 100;
  first->Condition.JumpToIndex = 1;
  w.log->_overrideQuest = MakeQuest(Types::Repair, 1, "Repair");
  w.Chain({first, MakeQuest(Types::Unknown, 0, "Landing")});
  w.log->Initialize();
  w.level.inventory->GetRobots()[1]->Alive = false;
  w.level.manager->CombatEnded.Raise();
  w.Metal(150.f);  // the repair quest is current: no jump yet
  EXPECT_TRUE(w.log->IsOverridingQuest());
  // Finishing the repair makes the Frags quest current again. The metal is 150 by then, over the
  // maximum of 100, so it jumps to index 1 without waiting for another metal event.
  w.level.inventory->RepairNextRobot(engine::Vector3(0.f), engine::Quat::Identity());
  EXPECT_EQ(w.log->Index(), 1);
  EXPECT_EQ(w.log->Advancement->Advancement, 0);
}

TEST(QuestLog, TargetQuestsCompleteWhenTheirTargetIsDestroyed) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01});
  Squad* guardians = MakeSquad("Guardians", Factions::Enemy, engine::Vector3(0.f, 0.f, 20.f));
  auto* marker = guardians->gameObject()->AddComponent<QuestEnemyTarget>();
  marker->Name = "Guardians";
  marker->Type = QuestEnemyTarget::Types::Squad;
  Quest* quest = MakeQuest(Types::Target, 0);
  quest->EnemyTargetName = "Guardians";
  // No marker has this name. The quest must stay current, which shows that a missing target is not
  // taken for a destroyed one.
  Quest* missing = MakeQuest(Types::Target, 0);
  missing->EnemyTargetName = "Nobody";
  w.Chain({quest, missing});
  w.eng.Step(0.01);  // markers register at start
  w.log->Initialize();
  guardians->Destroyed.Raise(guardians);
  EXPECT_EQ(w.log->Index(), 1);
  EXPECT_EQ(w.log->CurrentQuest.get(), missing);
}

TEST(QuestLog, AMissingTargetIsReportedAndTheQuestWaits) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01});
  Quest* quest = MakeQuest(Types::Target, 0);
  quest->EnemyTargetName = "Nobody";
  w.Chain({quest});
  // Capturing starts before Initialize, since the target is looked up and the error logged during
  // that call.
  engine::LogCapture cap;
  w.log->Initialize();
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Unable to find quest enemy target named Nobody!"));
  EXPECT_EQ(w.log->Index(), 0);
}

TEST(QuestLog, ASecondMarkerOfTheSameNameFailsToRegister) {
  QuestLevel w;
  auto* a = engine::GameObject::Create("A")->AddComponent<QuestLocation>();
  auto* b = engine::GameObject::Create("B")->AddComponent<QuestLocation>();
  a->Name = b->Name = "Shop";
  engine::LogCapture cap;
  // No engine step runs in this test, so the markers have not registered themselves and these two
  // calls are the first attempts. The first marker keeps the name; the second is refused with one
  // logged error.
  EXPECT_TRUE(w.log->Register(*a));
  EXPECT_FALSE(w.log->Register(*b));
  EXPECT_EQ(cap.Count(engine::LogType::Error), 1);
}

TEST(QuestLog, AfterStoppingNothingIsCountedOrSaved) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  w.log->_overrideQuest = MakeQuest(Types::Repair, 1, "Repair");
  w.Chain({MakeQuest(Types::GainMetal, 10), MakeQuest(Types::Unknown, 0)});
  w.log->Initialize();
  // Stopping comes before the reset. A log still listening would answer the events below by
  // writing its progress over the cleared save.
  w.log->StopListening();
  w.save->QuestLog.Reset();  // the level end's reset
  // 50 metal is well over the goal of 10, so a log that still counted would move to index 1.
  w.Metal(50.f);
  w.level.inventory->GetRobots()[1]->Alive = false;
  w.level.manager->CombatEnded.Raise();
  EXPECT_EQ(w.log->Index(), 0);
  EXPECT_EQ(w.save->QuestLog.Index, -1);
  EXPECT_FALSE(w.save->QuestLog.IsOverriding);
}

TEST(QuestLog, TheFlaggedQuestOpensThePortalBeforeTheNextQuestAndEnteringItStopsTheLog) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01, Robots::B01});
  auto* portal = engine::GameObject::Create("Portal")->AddComponent<Portal>();
  w.level.level->Portal = portal;
  Quest* first = MakeQuest(Types::GainMetal, 10);
  first->OpenPortalOnCompletion = true;
  w.log->_overrideQuest = MakeQuest(Types::Repair, 1, "Repair");
  w.Chain({first, MakeQuest(Types::GainMetal, 10)});
  bool openingAtNext = false;
  // The portal is sampled inside the event that starts quest 1; a check after the metal is added
  // could not tell which of the two came first.
  w.log->QuestInitialized.Subscribe([&](const auto& a) {
    if (a.QuestIndex == 1) openingAtNext = portal->IsOpening();
  });
  w.log->Initialize();
  w.Metal(10.f);
  EXPECT_TRUE(openingAtNext);
  // From here on the log is stopped. The next 10 metal would otherwise finish quest 1, and the
  // downed robot would start the repair quest.
  portal->Entered.Raise();
  w.save->QuestLog.Reset();
  w.Metal(10.f);
  w.level.inventory->GetRobots()[1]->Alive = false;
  w.level.manager->CombatEnded.Raise();
  EXPECT_EQ(w.log->Index(), 1);
  EXPECT_EQ(w.save->QuestLog.Index, -1);
  EXPECT_FALSE(w.log->IsOverridingQuest());
}

TEST(QuestLog, AnInteractiveObjectQuestCompletesOnItsObject) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01});
  engine::GameObject* gate = engine::GameObject::Create("Gate");
  auto* object = gate->AddComponent<InteractiveObject>();
  // The marker sits on the same object as the InteractiveObject, and its name is what the quest's
  // ObjectName is matched against.
  gate->AddComponent<QuestInteractiveObject>()->Name = "Gate";
  Quest* quest = MakeQuest(Types::InteractiveObject, 0);
  quest->ObjectName = "Gate";
  w.Chain({quest, MakeQuest(Types::Unknown, 0)});
  // Runs one frame so that the marker registers itself before Initialize looks for it.
  w.eng.Step(0.01);
  w.log->Initialize();
  object->Interact();
  EXPECT_EQ(w.log->Index(), 1);
}

// Entering the portal raises Entered, which stops the log, and only then Interacted: a quest
// waiting on the portal still completes, with its completion reported.
TEST(QuestLog, AQuestOnThePortalCompletesWhenThePlayerEntersIt) {
  QuestLevel w;
  w.level.SpawnPlayer({Robots::G01});
  auto* portal = engine::GameObject::Create("Portal")->AddComponent<Portal>();
  portal->gameObject()->AddComponent<QuestInteractiveObject>()->Name = "Portal";
  w.level.level->Portal = portal;
  Quest* quest = MakeQuest(Types::InteractiveObject, 0);
  quest->ObjectName = "Portal";
  // The portal quest is the only one, so its completion also finishes the whole chain.
  w.Chain({quest});
  w.eng.Step(0.01);
  w.log->Initialize();
  portal->Entered.Raise();
  portal->Interact();
  EXPECT_TRUE(w.log->AllQuestsAreFinished());
  EXPECT_EQ(w.publisher->records(), (std::vector<engine::ProgressionRecord>{{1, Kind::Start}, {1, Kind::Complete}}));
}
