/*
 * Checks where squads place their robots: the arc taken up for an attack, the layout chosen for a
 * given number of robots, and the anchor that trails the player. Formations work by giving each
 * robot's move controller a slot transform as its Target. The tests therefore mostly compare
 * targets and slot positions, and only the last one lets time pass to see the walking itself.
 */
#include <gtest/gtest.h>

#include "GameTestKit.h"
#include "_Game/Squads/PlayerGroupFormations.h"
#include "engine/core/Debug.h"

using namespace gmtest;

TEST(Formations, AttackArcCentredAtFifteenDegrees) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally}));
  eng.Step(0.01);
  // Slots are 30 degrees apart around a centre of 15, so slot i of n is at 15 + 30 * (i - (n - 1)
  // / 2). For n = 4 the first is 15 - 45 = -30.
  const std::vector<std::vector<float>> table = {{15.f}, {0.f, 30.f}, {-15.f, 15.f, 45.f}, {-30.f, 0.f, 30.f, 60.f}};
  for (const auto& angles : table) {
    Squad* squad = MakeSquad("S" + std::to_string(angles.size()), Factions::Ally, engine::Vector3(0.f));
    squad->Initialize(std::vector<Robots>(angles.size(), Robots::G01));
    const engine::Vector3 around(0.f, 0.f, 10.f), from(0.f, 0.f, 0.f);
    GroupFormations* formations = squad->_groupFormations.get();
    formations->SetAttackFormation(squad->GetAliveRobots(), around, from, 4.f);
    // Direction from the centre of the attack back towards the attackers, which is angle zero for
    // the table.
    const engine::Vector3 d(0.f, 0.f, -1.f);
    for (std::size_t i = 0; i < angles.size(); ++i) {
      engine::Transform* slot = squad->GetAliveRobots()[i]->MoveController()->Target.get();
      const engine::Vector3 offset = slot->position() - around;
      EXPECT_NEAR(engine::Vec::Distance(slot->position(), around), 4.f, 1e-4);
      EXPECT_NEAR(engine::Vec::SignedAngle(d, offset, engine::Vec::Up()), angles[i], 1e-2) << angles.size() << i;
    }
  }
}

TEST(Formations, ShrinkingSquadTakesTheSmallerLayoutInPlace) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally}));
  Squad* squad = MakeSquad("S", Factions::Ally, engine::Vector3(0.f), 3);
  squad->Initialize(std::vector<Robots>(3, Robots::G01));
  GroupFormations* formations = squad->_groupFormations.get();
  Formation* three = formations->CurrentFormation();
  ASSERT_EQ(three->Count(), 3);
  // The layout is moved away from the squad's origin, so the check below can tell whether the
  // smaller one takes over its place.
  three->transform()->SetPosition(engine::Vector3(5.f, 0.f, 5.f));
  std::vector<Robot*> two = squad->GetAliveRobots();
  // Works on a copy of the list. All three robots stay alive, and only the number passed in picks
  // the layout.
  two.pop_back();
  formations->SetInFormation(two);
  Formation* now = formations->CurrentFormation();
  EXPECT_EQ(now->Count(), 2);
  EXPECT_FALSE(three->gameObject()->activeSelf());
  EXPECT_TRUE(now->gameObject()->activeSelf());
  EXPECT_NEAR(engine::Vec::Distance(now->transform()->position(), engine::Vector3(5.f, 0.f, 5.f)), 0.f, 1e-5);
  EXPECT_EQ(two[1]->MoveController()->Target.get(), now->PositionForIndex(1));
  engine::LogCapture cap;
  // The squad was built with layouts for up to 3, so 7 has none. The request must log a message
  // and keep the present layout.
  formations->SetInFormation(std::vector<Robot*>(7, two[0]));
  EXPECT_TRUE(cap.Contains("Unable to find a suitable formation for 7 robots!"));
  EXPECT_EQ(formations->CurrentFormation(), now);
}

TEST(Formations, SeventhRobotKeepsItsTarget) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Ally}));
  Squad* squad = MakeSquad("S", Factions::Ally, engine::Vector3(0.f), 7);
  squad->Initialize(std::vector<Robots>(7, Robots::G01));
  std::vector<Robot*> robots = squad->GetAliveRobots();
  // The target is cleared first, so any slot given to the seventh robot would show up as a
  // non-null target.
  robots.back()->SetFormationTarget(nullptr);
  // Leaves fewer attack slots than robots. Six get a slot, and the seventh must be skipped without
  // reading past the end of the list.
  squad->_groupFormations->_attackPositions.resize(6);
  squad->_groupFormations->SetAttackFormation(robots, engine::Vector3(0.f, 0.f, 10.f), engine::Vector3(0.f), 4.f);
  EXPECT_EQ(robots.back()->MoveController()->Target.get(), nullptr);
}

TEST(Formations, RobotsWalkToTheirSlotsAndAnchorFollows) {
  engine::Engine eng;
  Level level;
  level.Register(MakeRobotTemplate({.type = Robots::G01, .faction = Factions::Enemy}));
  Squad* squad = MakeSquad("S", Factions::Enemy, engine::Vector3(0.f));
  squad->Initialize(std::vector<Robots>{Robots::G01});
  Robot* robot = squad->GetRobot(0);
  // Three seconds is ample for the short walk, as the only slot of a one-robot layout lies one
  // unit from the squad's origin.
  eng.RunFor(3.0, 0.01);
  engine::Transform* slot = robot->MoveController()->Target.get();
  EXPECT_LT(engine::Vec::Distance(robot->transform()->position(), slot->position()), 0.02f);

  engine::GameObject* anchorGo = engine::GameObject::Create("Anchor");
  auto* anchor = anchorGo->AddComponent<PlayerGroupFormations>();
  engine::GameObject* follow = engine::GameObject::Create("Player");
  follow->transform()->SetPosition(engine::Vector3(0.f, 0.f, 10.f));
  EXPECT_NEAR(anchor->FollowPosition().z, 0.f, 1e-6);  // nothing followed yet
  anchor->_follow = follow->transform();
  // The anchor stops one unit short of what it follows: 10 - 1 = 9. With nothing to follow it
  // reports z = 0, where it already stands.
  EXPECT_NEAR(anchor->FollowPosition().z, 9.f, 1e-5);
  eng.RunFor(3.0, 0.01);
  EXPECT_NEAR(anchorGo->transform()->position().z, 9.f, 0.05f);
}
