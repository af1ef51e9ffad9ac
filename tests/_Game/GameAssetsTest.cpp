// The robot data under assets/: every template loads, and a fight between squads made from
// it runs to its end.
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/scene/Instantiate.h"

using namespace gmtest;

namespace {

// Gives the same kind of squad as MakeSquad, but with layouts and attack slots taken from the
// shipped formation templates. The caller still has to call Initialize to fill it.
Squad* SquadFromAssets(const std::string& name, Factions faction, engine::Vector3 at, bool player) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* squad = go->AddComponent<Squad>();
  squad->_faction = faction;
  auto* tmpl = engine::Engine::Get().assets().Load<engine::GameObject>(player ? "Formations/PlayerFormations"
                                                                               : "Formations/EnemyFormations");
  // A copy is made under the squad's own transform, so two squads built from one template do not
  // share slots, and the loaded template stays as it was.
  engine::GameObject* formations = engine::Instantiate(*tmpl, go->transform());
  formations->SetActive(true);
  squad->_groupFormations = formations->GetComponent<GroupFormations>();
  return squad;
}

}  // namespace

TEST(GameAssets, EveryRobotTemplateLoadsAndRegisters) {
  engine::Engine eng(AssetsConfig());
  engine::LogCapture cap;
  auto* manager = eng.assets().Load<engine::GameObject>("Templates/PrefabManager");
  ASSERT_NE(manager, nullptr);
  engine::GameObject* registry = engine::Instantiate(*manager);
  // The copy is switched on explicitly before the shared instance is asked for, so that the
  // registry is active by then.
  registry->SetActive(true);
  PrefabManager* prefabs = PrefabManager::Instance();
  ASSERT_NE(prefabs, nullptr);
  // The five base types must exist for both sides, while the boss is registered for enemies only.
  for (Robots t : {Robots::G01, Robots::B01, Robots::L01, Robots::S01, Robots::R01}) {
    EXPECT_NE(prefabs->GetRobot(t, Factions::Ally), nullptr) << ToString(t);
    EXPECT_NE(prefabs->GetRobot(t, Factions::Enemy), nullptr) << ToString(t);
  }
  EXPECT_NE(prefabs->GetRobot(Robots::BOSS01, Factions::Enemy), nullptr);
  // Every type a shop can sell or upgrade to has both templates, and every template wires
  // its hit flash, grey death and wreck smoke.
  for (Robots base : {Robots::G01, Robots::B01, Robots::L01, Robots::S01, Robots::R01})
    for (Robots t = base; t != Robots::Unknown; t = Inventory::GetNextUpgradeType(t))
      for (Factions f : {Factions::Ally, Factions::Enemy}) {
        // The enclosing loop follows the upgrade chain from a base type until Unknown. It relies
        // on that chain ending, since a type that led back to an earlier one would keep it
        // running.
        engine::GameObject* tmpl = prefabs->GetRobot(t, f);
        ASSERT_NE(tmpl, nullptr) << ToString(t) << " " << ToString(f);
        const Robot* r = tmpl->GetComponent<Robot>();
        EXPECT_EQ(r->Type, t);
        // The view sits on a child object, and true extends the search to inactive objects, which
        // a template may contain.
        const auto* view = tmpl->GetComponentInChildren<RobotAnimationController>(true);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->_whiteMaterialSwap && view->_grayMaterialSwap && view->_deadSmokeFx) << ToString(t);
        EXPECT_FALSE(view->_whiteMaterialSwap->_data.empty());
      }
  // Must stay ahead of the BOSS01 ally lookup further down, because that lookup is expected to log
  // a message of its own.
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0) << ::testing::PrintToString(cap.Texts());
  engine::GameObject* g01 = prefabs->GetRobot(Robots::G01, Factions::Ally);
  const Robot* robot = g01->GetComponent<Robot>();
  EXPECT_EQ(robot->Attributes->Health, 100);
  EXPECT_EQ(robot->Combat->_combatLoop.size(), 1u);
  EXPECT_EQ(prefabs->GetRobot(Robots::BOSS01, Factions::Ally), nullptr);
  EXPECT_TRUE(cap.Contains("Unable to find BOSS01 robot for Ally!"));
}

// Plays a complete fight with shipped data and checks only what holds whichever side wins: it ends
// once, one squad is empty, and the deaths add up.
TEST(GameAssets, SixAgainstSixRunsToTheEnd) {
  engine::Engine eng(AssetsConfig());
  engine::Random::InitState(21);
  Level level;
  // The kit's squad and registry are swapped for asset versions. Each old object is removed at
  // once, before its replacement is created, so that two never exist side by side.
  engine::Object::DestroyImmediate(level.playerSquad->gameObject());
  level.playerSquad = SquadFromAssets("PlayerSquad", Factions::Ally, engine::Vector3(0.f), true);
  // The player character keeps its own link to the squad and has to be pointed at the new one as
  // well.
  level.player->Squad = level.playerSquad.get();
  engine::Object::DestroyImmediate(level.prefabs->gameObject());
  // level.prefabs is not updated here, so Level::Register must not be used after this line.
  engine::Instantiate(*eng.assets().Load<engine::GameObject>("Templates/PrefabManager"))->SetActive(true);
  Squad* enemy = SquadFromAssets("Enemy", Factions::Enemy, engine::Vector3(0.f, 0.f, 12.f), false);
  eng.Step(0.01);
  level.SpawnPlayer({Robots::G01, Robots::B01, Robots::L01, Robots::S01, Robots::R01, Robots::G01});
  enemy->Initialize(std::vector<Robots>{Robots::B01, Robots::L01, Robots::S01, Robots::R01, Robots::G01, Robots::BOSS01});
  ASSERT_EQ(level.playerSquad->Count(), 6);
  ASSERT_EQ(enemy->Count(), 6);
  // Gives both squads three seconds to walk to their slots before the fight.
  eng.RunFor(3.0, 0.02);
  int ended = 0, deaths = 0;
  level.manager->CombatEnded.Subscribe([&] { ++ended; });
  level.manager->Death.Subscribe([&](Robot*) { ++deaths; });
  level.manager->StartFight(enemy);
  // The cap of 30000 steps is 600 s of game time. A fight that never ends then fails the next
  // check and does not hang the test run.
  for (int i = 0; i < 30000 && CombatManager::InCombat; ++i) eng.Step(0.02);
  EXPECT_FALSE(CombatManager::InCombat);
  EXPECT_EQ(ended, 1);
  // Count drops as robots die, so the 6 + 6 that started less the survivors must match the Death
  // events. With 4 robots left, that is 8.
  EXPECT_EQ(deaths, 12 - level.playerSquad->Count() - enemy->Count());
  EXPECT_TRUE(level.playerSquad->Count() == 0 || enemy->Count() == 0);
  // Runs on past the end so that anything still scheduled when the fight stopped gets its turn.
  eng.RunFor(5.0, 0.02);
}
