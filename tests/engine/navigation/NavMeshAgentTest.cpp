/*
 * Drives agents across the small test level and checks where they are, how they move and what they
 * report. A test creates the Engine, builds the level, places an agent and gives it a destination
 * or a path; the agent then moves as the engine is stepped at 60 frames a second. The order
 * matters, because the agent needs both the engine and the mesh. Remaining distance and path state
 * are also read without a step in between, so they must be up to date at once.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "engine/navigation/NavMeshTestLevel.h"

using namespace engine;

namespace {

constexpr double kDt = 1.0 / 60.0;

// Places the object before adding the component, so the agent starts out at the given point rather
// than at the origin.
NavMeshAgent* MakeAgent(Vector3 at) {
  auto* go = GameObject::Create("Agent");
  go->transform()->SetPosition(at);
  return go->AddComponent<NavMeshAgent>();
}

struct ArrivalCase {
  float speed, acceleration, stoppingDistance;
};

class NavMeshAgentArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(NavMeshAgentArrivalTest, ReachesTheDestinationInTheTimeItsSpeedAllows) {
  Engine eng;
  navtest::BuildLevel();
  const ArrivalCase& c = GetParam();
  const Vector3 start(-5, 0, -5), goal(5, 0, -5);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(start, goal, path));
  const float length = path.Length();

  NavMeshAgent* agent = MakeAgent(start);
  agent->speed = c.speed;
  agent->acceleration = c.acceleration;
  agent->stoppingDistance = c.stoppingDistance;
  ASSERT_TRUE(agent->SetDestination(goal));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_NEAR(agent->remainingDistance(), length, 0.05f);

  double t = 0;
  float topSpeed = 0;
  // The 60 second cap ends the loop for an agent that never arrives; the time limit below then
  // fails instead of the test hanging.
  while (agent->remainingDistance() > c.stoppingDistance && t < 60) {
    eng.Step(kDt);
    t += kDt;
    topSpeed = std::max(topSpeed, glm::length(agent->velocity()));
  }
  const float travelled = length - c.stoppingDistance;
  // Never faster than its speed; no slower than cruising plus speeding up, braking and one
  // full change of velocity at each turn.
  const double turns = static_cast<double>(path.corners().size()) - 2;
  // One frame of slack, because t grows in whole steps.
  EXPECT_GE(t, travelled / c.speed - kDt);
  // For speed 3.5, acceleration 8 and two turns, the allowance over pure cruising is 3 x 3.5 / 8 =
  // 1.31 s, plus 0.1 s.
  EXPECT_LE(t, travelled / c.speed + (1 + turns) * c.speed / c.acceleration + 0.1);
  EXPECT_LE(topSpeed, c.speed + 1e-3f);
  const Vector3 at = agent->transform()->position();
  // Height is left out, so just the distance along the ground is compared.
  EXPECT_NEAR(glm::distance(Vector3(at.x, 0, at.z), goal), c.stoppingDistance, 0.05f);
  EXPECT_GT(at.x, 0.f);  // it went round the wall, not through it

  eng.StepFrames(10, kDt);  // and stays there
  EXPECT_NEAR(glm::distance(agent->transform()->position(), at), 0.f, 1e-3f);
  EXPECT_EQ(agent->velocity(), Vector3(0.f));
}

INSTANTIATE_TEST_SUITE_P(Speeds, NavMeshAgentArrivalTest,
                         ::testing::Values(ArrivalCase{3.5f, 8.f, 0.f}, ArrivalCase{6.f, 20.f, 1.f},
                                           ArrivalCase{2.f, 4.f, 0.5f}));

TEST(NavMeshAgentTest, TurnsTowardItsHeadingAtItsAngularSpeed) {
  Engine eng;
  navtest::BuildLevel();
  NavMeshAgent* agent = MakeAgent({-5, 0, 0});
  agent->angularSpeed = 90.f;
  agent->SetDestination({-5, 0, -8});  // straight behind: 180 degrees to turn
  // 30 frames are half a second, which at 90 degrees per second is 45 of the 180 degrees.
  eng.StepFrames(30, kDt);
  EXPECT_NEAR(Quat::Angle(agent->transform()->rotation(), Quaternion(1, 0, 0, 0)), 45.f, 0.5f);
  agent->updateRotation = false;
  const Quaternion held = agent->transform()->rotation();
  eng.StepFrames(30, kDt);
  // The turn is only partly done, so an exact match shows that the agent has stopped writing the
  // rotation.
  EXPECT_EQ(agent->transform()->rotation(), held);
}

TEST(NavMeshAgentTest, WarpPlacesOnTheMeshAndDropsThePath) {
  Engine eng;
  navtest::BuildLevel();
  NavMeshAgent* agent = MakeAgent({-5, 0, -5});
  ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
  // The point is half a unit above the floor; the agent is put down on the mesh below it and x
  // stays the same.
  EXPECT_TRUE(agent->Warp({3, 0.5f, 3}));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.f);
  EXPECT_NEAR(agent->transform()->position().x, 3.f, 1e-4f);
  EXPECT_NEAR(agent->transform()->position().y, 0.f, 0.15f);
  eng.StepFrames(5, kDt);
  EXPECT_NEAR(agent->transform()->position().x, 3.f, 1e-4f);

  // A failed warp still moves the object to the requested point. It leaves the agent off the mesh,
  // where it refuses destinations.
  EXPECT_FALSE(agent->Warp({0, 0, 60}));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({5, 0, -5}));
  EXPECT_EQ(agent->transform()->position(), Vector3(0, 0, 60));
}

TEST(NavMeshAgentTest, PathsGivenToTheAgentAndPartialDestinations) {
  Engine eng;
  navtest::BuildLevel();
  NavMeshAgent* agent = MakeAgent({5, 0, 0});
  NavMeshPath toIsland;
  ASSERT_TRUE(agent->CalculatePath({30, 0, 0}, toIsland));
  EXPECT_EQ(toIsland.status(), NavMeshPathStatus::PathPartial);
  ASSERT_TRUE(agent->SetPath(toIsland));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  // The destination becomes the end of the partial path, not the island point that was asked for.
  EXPECT_NEAR(agent->destination().x, toIsland.corners().back().x, 1e-3f);
  eng.RunFor(5.0, kDt);
  EXPECT_NEAR(agent->transform()->position().x, toIsland.corners().back().x, 0.05f);
  EXPECT_EQ(agent->remainingDistance(), 0.f);

  // A path computed from elsewhere still leads the agent to its end.
  NavMeshPath fromElsewhere;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 5}, {-5, 0, -5}, fromElsewhere));
  ASSERT_TRUE(agent->SetPath(fromElsewhere));
  // The given path is itself about 10 long, so more than 14 must include the way from the agent to
  // it.
  EXPECT_GT(agent->remainingDistance(), 14.f);

  NavMeshPath invalid;
  // Refusing a path without a route also drops the one the agent was following.
  EXPECT_FALSE(agent->SetPath(invalid));
  EXPECT_FALSE(agent->hasPath());
  agent->SetDestination({-5, 0, -5});
  agent->ResetPath();
  eng.StepFrames(3, kDt);
  EXPECT_EQ(agent->velocity(), Vector3(0.f));
}

TEST(NavMeshAgentTest, MovingTheObjectMovesTheAgent) {
  Engine eng;
  navtest::BuildLevel();
  NavMeshAgent* agent = MakeAgent({-5, 0, -5});
  agent->SetDestination({-5, 0, 5});
  eng.StepFrames(2, kDt);
  agent->transform()->SetPosition({-8, 0, 8});
  // No step runs in between: the distance is measured from the new position, sqrt(3^2 + 3^2) =
  // 4.24.
  EXPECT_NEAR(agent->remainingDistance(), glm::distance(Vector3(-8, 0, 8), Vector3(-5, 0, 5)), 0.1f);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->hasPath());
}

}  // namespace
