/*
 * Checks the routines that move, rotate and scale a transform, either over a set time or at a set
 * speed. The fixture gives each test a fresh engine, a host to run routines on, a transform to
 * drive and a counter raised by the end callback. A routine does its first work inside
 * StartRoutine, before any engine step, and several tests rely on this. Arrival is compared
 * exactly, while positions and times on the way get about one step of tolerance.
 */
#include "motion/QxTools/TransformTool.h"

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "motion/support/Host.h"

namespace {

using QxTools::TransformTool;
using E = QxTools::CurveTool::ECurve;
using engine::Vector3;

class TransformToolTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  motiontest::Host* host = motiontest::MakeHost();
  engine::Transform* t = engine::GameObject::Create("Mover")->transform();
  int ends = 0;
  // Captures the fixture, so the count is shared by every routine given this callback; tests that
  // run several either reset it or expect the running total.
  std::function<void()> onEnd = [this] { ++ends; };
};

TEST_F(TransformToolTest, MoveInTimeWritesStartHalfwayAndExactTarget) {
  auto h = host->StartRoutine(TransformTool::MoveToInTime(t, Vector3(10, 0, 0), engine::Space::World, 1.f,
                                                          std::nullopt, false, onEnd));
  EXPECT_EQ(t->position(), Vector3(0, 0, 0));
  eng.RunFor(0.5, 0.02);
  // One step of 0.02 at 10 units per second covers 0.2, so the tolerance allows for being one step
  // early or late.
  EXPECT_NEAR(t->position().x, 5.f, 0.21f);
  while (h.IsRunning()) {
    EXPECT_LT(t->position().x, 10.f);
    eng.Step(0.02);
  }
  EXPECT_EQ(t->position(), Vector3(10, 0, 0));
  EXPECT_GE(engine::Time::time(), 1.f - 1e-6f);
  EXPECT_EQ(ends, 1);
  // Further frames would reveal a callback that is repeated after the end.
  eng.StepFrames(5, 0.02);
  EXPECT_EQ(ends, 1);
}

TEST_F(TransformToolTest, PopOutOvershootsBeforeTheExactTarget) {
  auto h = host->StartRoutine(TransformTool::MoveToInTime(t, Vector3(10, 0, 0), engine::Space::Self, 1.f, E::PopOut));
  float highest = 0.f;
  while (h.IsRunning()) {
    highest = std::max(highest, t->localPosition().x);
    eng.Step(0.02);
  }
  EXPECT_NEAR(highest, 12.8f, 0.05f);  // the curve peaks at 1.28 at s = 0.8
  EXPECT_EQ(t->localPosition(), Vector3(10, 0, 0));
}

TEST_F(TransformToolTest, StoppedTweensNeverCallOnEnd) {
  auto h = host->StartRoutine(TransformTool::ScaleToInTime(t, Vector3(2, 2, 2), 0.5f, std::nullopt, false, onEnd));
  eng.RunFor(0.2, 0.02);
  host->StopRoutine(h);
  eng.RunFor(1.0, 0.02);
  EXPECT_EQ(ends, 0);
  // Stopping leaves the scale where it was and does not jump to the target.
  EXPECT_LT(t->localScale().x, 2.f);
}

// The duration is the distance over the speed: 180 degrees at 90 per second takes 2 seconds. With
// no distance to cover the routine takes no time but still calls back once.
TEST_F(TransformToolTest, AtSpeedDurationIsMeasuredWhenStarted) {
  struct Case {
    float degrees, speed, seconds;
  } cases[] = {{180.f, 90.f, 2.f}, {90.f, 45.f, 2.f}, {0.f, 90.f, 0.f}};
  for (auto c : cases) {
    // Each case turns away from the identity, so the rotation left by the previous one must be
    // undone.
    t->SetRotation(engine::Quat::Identity());
    ends = 0;
    const float start = engine::Time::time();
    auto h = host->StartRoutine(TransformTool::RotateToAtSpeed(t, engine::Quat::Euler(0, c.degrees, 0),
                                                               engine::Space::World, c.speed, std::nullopt, false, onEnd));
    float ended = start;
    while (h.IsRunning()) {
      eng.Step(0.02);
      ended = engine::Time::time();
    }
    EXPECT_NEAR(ended - start, c.seconds, 0.021f) << c.degrees;
    EXPECT_EQ(ends, 1);
    EXPECT_LT(engine::Quat::Angle(t->rotation(), engine::Quat::Euler(0, c.degrees, 0)), 1e-3f);
  }

  // Built first, started after the transform moved: the new distance counts.
  t->SetPosition({0, 0, 0});
  engine::Routine r = TransformTool::MoveToAtSpeed(t, Vector3(4, 0, 0), engine::Space::World, 2.f, E::Constant);
  // One unit is left at a speed of 2, which takes 0.5 seconds. Had the distance been taken when
  // the routine was built, 4 units would need 2 seconds.
  t->SetPosition({3, 0, 0});
  const float start = engine::Time::time();
  auto h = host->StartRoutine(std::move(r));
  while (h.IsRunning()) eng.Step(0.02);
  EXPECT_NEAR(engine::Time::time() - start, 0.5f, 0.021f);
}

TEST_F(TransformToolTest, MoveToTransformSnapsWithinOneStepAndFollowsTheTarget) {
  auto* target = engine::GameObject::Create("Target")->transform();
  target->SetPosition({0.05f, 0, 0});
  host->StartRoutine(TransformTool::MoveToAtSpeed(t, target, 5.f, onEnd));  // reach 0.1 per step
  // No step has been taken yet: a target within reach is met, and the callback made, inside
  // StartRoutine.
  EXPECT_EQ(t->position(), target->position());
  EXPECT_EQ(ends, 1);

  target->SetPosition({1, 0, 0});
  t->SetPosition({0, 0, 0});
  auto h = host->StartRoutine(TransformTool::MoveToAtSpeed(t, target, 5.f, onEnd));
  int steps = 0;
  // The limit of 100 steps keeps a routine that never arrives from hanging the test.
  while (h.IsRunning() && steps < 100) {
    eng.Step(0.02);
    ++steps;
  }
  EXPECT_EQ(t->position(), Vector3(1, 0, 0));
  // The count was not reset, so this is one call from the first move and one from this move.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(steps, 10);  // nine moves of 0.1, then the snap one step later
}

TEST_F(TransformToolTest, FollowedTargetIsReachedExactly) {
  auto* target = engine::GameObject::Create("Target")->transform();
  target->SetPosition({5, 0, 0});
  auto h = host->StartRoutine(TransformTool::MoveToInTime(t, target, engine::Space::World, 0.5f));
  while (h.IsRunning()) {
    // The target rises before each step, so the routine has to read its position anew. Nothing
    // moves it after the last step, which is why the two positions can be equal at the end.
    target->SetPosition(target->position() + Vector3(0, 0.1f, 0));
    eng.Step(0.02);
  }
  EXPECT_EQ(t->position(), target->position());
}

// Unscaled time keeps running while the scale is 0, but the tween writes nothing until game time
// moves again. By then 1.5 seconds have passed against a duration of 1, so the first step with the
// scale restored lands on the target and ends it.
TEST_F(TransformToolTest, NoWritesWhileTimeStandsStillThenUnscaledJumps) {
  engine::Time::SetTimeScale(0.f);
  auto h = host->StartRoutine(TransformTool::MoveToInTime(t, Vector3(10, 0, 0), engine::Space::World, 1.f,
                                                          std::nullopt, true, onEnd));
  eng.RunFor(0.5, 0.02);
  EXPECT_EQ(t->position(), Vector3(0, 0, 0));
  eng.RunFor(1.0, 0.02);
  EXPECT_EQ(t->position(), Vector3(0, 0, 0));
  EXPECT_TRUE(h.IsRunning());
  engine::Time::SetTimeScale(1.f);
  eng.Step(0.02);
  EXPECT_EQ(t->position(), Vector3(10, 0, 0));
  EXPECT_EQ(ends, 1);
}

TEST_F(TransformToolTest, ZeroTimeAndDestroyedTransforms) {
  host->StartRoutine(TransformTool::ScaleToInTime(t, Vector3(3, 3, 3), 0.f, std::nullopt, false, onEnd));
  EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
  // A zero duration writes the target and calls back before StartRoutine returns.
  EXPECT_EQ(ends, 1);
  auto h = host->StartRoutine(TransformTool::MoveToInTime(t, Vector3(1, 0, 0), engine::Space::World, 1.f,
                                                          std::nullopt, false, onEnd));
  engine::Object::Destroy(t->gameObject());
  eng.RunFor(2.0, 0.02);
  EXPECT_FALSE(h.IsRunning());
  // Still 1 from the scaling above: the move whose transform was destroyed ended without calling
  // back.
  EXPECT_EQ(ends, 1);
}

}  // namespace
