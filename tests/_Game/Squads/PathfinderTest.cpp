/*
 * Walks a pathfinder over a small test navigation mesh and checks its route, its arrival callback,
 * the ways to stop it and the path status it reports. The fixture builds the mesh before each
 * test, and walkers are created on it with an agent and a pathfinder. A test starts a move, steps
 * the engine in fixed slices of kDt, and then reads the position, IsMoving and what the callback
 * recorded.
 */
#include "_Game/Squads/Pathfinder.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshTestLevel.h"
#include "engine/object/GameObject.h"
#include "engine/render/Gizmos.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::NavMeshPathStatus;
using engine::Vector3;
using Gravelmarch::Pathfinder;

constexpr double kDt = 1.0 / 50.0;

class PathfinderTest : public ::testing::Test {
 protected:
  void SetUp() override { navtest::BuildLevel(); }
  // The agent is added and configured before the pathfinder that works with it. Its stopping
  // distance of 0.2 is why arrival is checked with a tolerance and not for the exact goal.
  Pathfinder* Make(Vector3 at) {
    auto* go = engine::GameObject::Create("Walker");
    go->transform()->SetPosition(at);
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->stoppingDistance = 0.2f;
    return go->AddComponent<Pathfinder>();
  }
  // Steps until `done` or the time is up; the seconds it took.
  double RunUntil(const std::function<bool()>& done, double limit = 30.0) {
    double t = 0.0;
    // Running out of time is not a failure here: the loop just ends after about 1500 steps at the
    // default limit, so callers must check the outcome themselves.
    while (!done() && t < limit) {
      eng.Step(kDt);
      t += kDt;
    }
    return t;
  }
  // Leaves out height, so a walker standing slightly above or below the goal still counts as being
  // there.
  static float FlatDistance(Vector3 a, Vector3 b) { return glm::distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }
  // As a member it is constructed before SetUp runs, so the engine exists when the level is built.
  engine::Engine eng;
};

TEST_F(PathfinderTest, WalksAroundTheWallAndReportsArrivalOnce) {
  Pathfinder* walker = Make({-5, 0, -5});
  const Vector3 goal(5, 0, -5);
  int arrivals = 0;
  walker->MoveAlongPath(goal, 6.f, 720.f, [&] { ++arrivals; });
  eng.Step(kDt);
  EXPECT_TRUE(walker->IsMoving());
  EXPECT_EQ(walker->LastPathStatus(), NavMeshPathStatus::PathComplete);
  bool wentRound = false;
  RunUntil([&] {
    // Start and goal both lie at z -5, so the detour can't be seen at the end. It is sampled after
    // each step and remembered once z has passed 5.
    wentRound = wentRound || walker->transform()->position().z > 5.f;
    return arrivals > 0;
  });
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(walker->IsMoving());
  EXPECT_TRUE(wentRound) << "through the gap, not the wall";
  EXPECT_LT(FlatDistance(walker->transform()->position(), goal), 0.3f);
  // A callback that fired again after arrival would show up during this extra second.
  eng.RunFor(1.0, kDt);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(PathfinderTest, AMovingTargetIsFollowedAtEachTick) {
  Pathfinder* walker = Make({-5, 0, 8});
  auto* target = engine::GameObject::Create("Target");
  target->transform()->SetPosition({-5, 0, 0});
  bool arrived = false;
  walker->MoveAlongPath(target->transform(), 2.f, 720.f, [&] { arrived = true; });
  eng.RunFor(0.6, kDt);
  // The old place is about 12.8 units from the new one, so a walker that kept to its first path
  // would fail the 0.5 check below.
  target->transform()->SetPosition({5, 0, 8});  // moved while the walker is on its way
  RunUntil([&] { return arrived; });
  ASSERT_TRUE(arrived);
  EXPECT_FALSE(walker->IsMoving());
  EXPECT_LT(FlatDistance(walker->transform()->position(), {5, 0, 8}), 0.5f);
}

// Stop and a slot's disable (which stops its pathfinder) leave nothing moving.
TEST_F(PathfinderTest, StoppingEndsTheMoveWithoutArrival) {
  // Three ways to end a move early. The third replaces it with a move to the walker's own
  // position, without a callback, so the first move's callback has to be dropped.
  struct Case {
    const char* name;
    std::function<void(Pathfinder&)> stop;
  } cases[] = {
      {"Stop", [](Pathfinder& p) { p.Stop(); }},
      {"Disable", [](Pathfinder& p) { p.SetIsEnabled(false); }},
      {"NewMove", [](Pathfinder& p) { p.MoveAlongPath(p.transform()->position()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pathfinder* walker = Make({-5, 0, -5});
    walker->SetIsEnabled(true);
    bool arrived = false;
    walker->MoveAlongPath({5, 0, -5}, 3.f, 720.f, [&] { arrived = true; });
    eng.RunFor(0.5, kDt);
    ASSERT_TRUE(walker->IsMoving());
    c.stop(*walker);
    // The replacing move may still count as moving right after the call; it only has to be over by
    // the end of the wait below.
    if (std::string(c.name) != "NewMove") {
      EXPECT_FALSE(walker->IsMoving());
    }
    // Gives a move that was merely paused time to go on and report its arrival.
    eng.RunFor(8.0, kDt);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(walker->IsMoving());
  }
}

TEST_F(PathfinderTest, PathStatusWithAndWithoutTheAgent) {
  struct Case {
    Vector3 from, to;
    NavMeshPathStatus status;
  } cases[] = {
      {{-5, 0, -5}, {5, 0, -5}, NavMeshPathStatus::PathComplete},
      {{5, 0, 0}, {30, 0, 0}, NavMeshPathStatus::PathPartial},
      {{-5, 0, -5}, {0, 0, 60}, NavMeshPathStatus::PathInvalid},
  };
  Pathfinder* walker = Make({-5, 0, -5});
  // The same pairs must give the same status with the agent off, so the query may not depend on an
  // enabled agent.
  for (bool agentOn : {true, false}) {
    walker->Agent()->SetEnabled(agentOn);
    for (const Case& c : cases) EXPECT_EQ(walker->GetPathStatus(c.from, c.to), c.status) << agentOn;
  }
}

TEST_F(PathfinderTest, TheDebugPathIsTheOneWhoseStatusItShows) {
  if (!engine::Gizmos::Enabled()) GTEST_SKIP() << "gizmos are compiled out";
  Pathfinder* walker = Make({-5, 0, -5});
  // Empties the record so that it holds just the lines DrawPath adds.
  engine::Gizmos::Clear();
  walker->DrawPath({-5, 0, -5}, {5, 0, -5});
  const engine::NavMeshPath path = walker->GetPath({-5, 0, -5}, {5, 0, -5});
  const auto& lines = engine::Gizmos::Recorded();
  // Each line joins two neighbouring corners, so a path with 4 corners gives 3 lines.
  ASSERT_EQ(lines.size() + 1, path.corners().size());
  // Green goes with a complete path, which is the status the same two points have in the test
  // above.
  for (const auto& line : lines) EXPECT_EQ(line.color, engine::Color::green());
}

}  // namespace
