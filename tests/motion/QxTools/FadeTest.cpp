/*
 * Checks how long fades of a canvas group's alpha take, which values they pass through and when
 * they report their end. The fixture supplies an engine, a host and a group; each test starts
 * fades as routines on the host and steps the engine by hand. Durations are read from the engine's
 * clock, so they are only as fine as the 0.01 step.
 */
#include "motion/QxTools/Fade.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "motion/QxTools/CurveTool.h"
#include "motion/support/Host.h"

namespace {

using QxTools::Fade;

class FadeTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so the engine exists before the host and the
  // group are created.
  engine::Engine eng;
  motiontest::Host* host = motiontest::MakeHost();
  engine::CanvasGroup* group = engine::GameObject::Create("Group")->AddComponent<engine::CanvasGroup>();

  // Returns the game time the routine still needed, 0 if it had already finished. The limit of
  // 1000 steps turns a fade that never ends into a failed expectation instead of a hang.
  float RunToEnd(engine::RoutineHandle h) {
    const float start = engine::Time::time();
    float end = start;
    for (int i = 0; h.IsRunning() && i < 1000; ++i) {
      eng.Step(0.01);
      end = engine::Time::time();
    }
    return end - start;
  }
};

TEST_F(FadeTest, TimeScalesWithTheAlphaLeft) {
  struct Case {
    bool in;
    float alpha, duration, seconds;
  } cases[] = {{true, 0.5f, 0.2f, 0.1f}, {false, 0.5f, 0.2f, 0.1f}, {true, 0.f, 0.2f, 0.2f},
               {false, 1.f, 0.3f, 0.3f}, {true, 1.f, 0.2f, 0.f}, {false, 0.f, 0.2f, 0.f}, {true, 0.2f, 0.f, 0.f}};
  for (auto c : cases) {
    group->alpha = c.alpha;
    int ends = 0;
    auto routine = c.in ? Fade::In(group, c.duration, std::nullopt, [&] { ++ends; })
                        : Fade::Out(group, c.duration, std::nullopt, [&] { ++ends; });
    auto h = host->StartRoutine(std::move(routine));
    EXPECT_NEAR(RunToEnd(h), c.seconds, 0.011f) << c.in << " " << c.alpha;
    EXPECT_EQ(group->alpha, c.in ? 1.f : 0.f);
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(FadeTest, CurvesCannotLeaveTheSegment) {
  group->alpha = 0.f;
  auto h = host->StartRoutine(Fade::In(group, 1.f, QxTools::CurveTool::GetAnimationCurve(QxTools::CurveTool::ECurve::PopIn)));
  float lowest = 1.f;
  while (h.IsRunning()) {
    lowest = std::min(lowest, group->alpha);
    EXPECT_LE(group->alpha, 1.f);
    eng.Step(0.01);
  }
  EXPECT_EQ(lowest, 0.f);
}

TEST_F(FadeTest, GameClockFadesStallAtTimeScaleZeroUnscaledOnesGoOn) {
  engine::Time::SetTimeScale(0.f);
  group->alpha = 1.f;
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::CanvasGroup>();
  other->alpha = 1.f;
  auto scaled = host->StartRoutine(Fade::Out(group, 0.5f));
  auto unscaled = host->StartRoutine(Fade::OutUnscaled(other, 0.5f));
  eng.RunFor(1.0, 0.01);
  EXPECT_EQ(group->alpha, 1.f);
  EXPECT_TRUE(scaled.IsRunning());
  EXPECT_EQ(other->alpha, 0.f);
  EXPECT_FALSE(unscaled.IsRunning());
}

TEST_F(FadeTest, StoppedOrOrphanedFadesNeverCallOnEnd) {
  int ends = 0;
  group->alpha = 0.f;
  auto h = host->StartRoutine(Fade::In(group, 1.f, std::nullopt, [&] { ++ends; }));
  eng.RunFor(0.3, 0.01);
  host->StopRoutine(h);
  auto h2 = host->StartRoutine(Fade::Out(group, 1.f, std::nullopt, [&] { ++ends; }));
  // No step has run since the second fade started, so it must end because its group is gone, not
  // because it arrived.
  engine::Object::Destroy(group->gameObject());
  eng.RunFor(2.0, 0.01);
  EXPECT_FALSE(h2.IsRunning());
  EXPECT_EQ(ends, 0);
}

}  // namespace
