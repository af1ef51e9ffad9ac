/*
 * Checks a service that runs coroutines and delayed calls on a host object it creates when first
 * needed. The tests start work, step the engine by fixed frame times, and count how often the
 * callbacks or the routine ran. They cover timing, stopping, destroyed owners, scene loads, and
 * the loss of the host both in play and after quitting. Nothing advances between steps, so the
 * frame counts are exact.
 */
#include "core/CoroutineService.h"

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Find.h"

namespace {

class CoroutineServiceTest : public ::testing::Test {
 protected:
  engine::Engine eng;
  int calls = 0;
  // The callback holds the fixture's address and adds to its counter, so it is valid for as long
  // as the test runs.
  std::function<void()> Count() {
    return [this] { ++calls; };
  }
  int Hosts() const { return static_cast<int>(engine::FindObjectsOfType<CoroutineService>(true).size()); }
};

// Never ends by itself, and adds one each time it is resumed. It keeps a reference to the caller's
// counter, which must therefore outlive the last step the routine takes.
engine::Routine Ticker(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame{};
  }
}

TEST_F(CoroutineServiceTest, FirstStartCreatesTheHostAndLaterCallsReuseIt) {
  EXPECT_EQ(Hosts(), 0);
  int ticks = 0;
  engine::RoutineHandle h = CoroutineService::Start(Ticker(ticks));
  EXPECT_TRUE(h.IsRunning());
  EXPECT_EQ(ticks, 1) << "the first step runs inside Start";
  ASSERT_EQ(Hosts(), 1);
  EXPECT_EQ(engine::FindObjectOfType<CoroutineService>()->gameObject()->name(), "CoroutineService");
  CoroutineService::Delay(1.f, Count());
  CoroutineService::DelayOneFrame(Count());
  EXPECT_EQ(Hosts(), 1);
  eng.Step(0.02);
  EXPECT_EQ(ticks, 2);
  CoroutineService::Stop(h);
  eng.Step(0.02);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoroutineServiceTest, DelayRunsOnALaterFrameAfterItsScaledSeconds) {
  struct Case {
    float seconds;
    double dt;
    // Steps until the call runs: 0.25 s at 0.05 s a frame takes 5, and 1 s at 0.1 s takes 10. Zero
    // and negative delays still wait for one frame.
    int frames;
  } cases[] = {{0.f, 0.05, 1}, {-1.f, 0.05, 1}, {0.05f, 0.05, 1}, {0.25f, 0.05, 5}, {1.f, 0.1, 10}};
  for (auto c : cases) {
    calls = 0;
    CoroutineService::Delay(c.seconds, Count());
    EXPECT_EQ(calls, 0) << "never inside the call";
    int frames = 0;
    // The limit of 100 frames ends the loop if the call never comes; the count check below then
    // fails.
    while (calls == 0 && frames < 100) {
      eng.Step(c.dt);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.seconds << " s";
    eng.StepFrames(3, c.dt);
    EXPECT_EQ(calls, 1) << "once";
  }
}

TEST_F(CoroutineServiceTest, DelayCountsScaledTime) {
  engine::Time::SetTimeScale(0.5f);
  CoroutineService::Delay(0.5f, Count());
  // At half speed a 0.1 s frame counts as 0.05 s, so nine frames give 0.45 s and the tenth reaches
  // 0.5 s.
  eng.StepFrames(9, 0.1);
  EXPECT_EQ(calls, 0);
  eng.Step(0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineServiceTest, DelayWithoutActionEndsQuietly) {
  // Capturing starts before the delay, so a message logged on starting or on finishing would be
  // seen.
  engine::LogCapture cap;
  engine::RoutineHandle h = CoroutineService::Delay(0.1f, nullptr);
  EXPECT_TRUE(h.IsRunning());
  eng.StepFrames(10, 0.05);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(cap.Messages().empty());
}

TEST_F(CoroutineServiceTest, DelayOneFrameRunsOnTheNextFrame) {
  CoroutineService::DelayOneFrame(Count());
  EXPECT_EQ(calls, 0);
  eng.Step(0.02);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineServiceTest, StoppedDelaysNeverRun) {
  engine::RoutineHandle a = CoroutineService::Delay(0.1f, Count());
  engine::RoutineHandle b = CoroutineService::DelayOneFrame(Count());
  CoroutineService::Stop(a);
  CoroutineService::Stop(b);
  eng.StepFrames(10, 0.05);
  EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineServiceTest, DelayedCallOfADestroyedOwnerDoesNotRun) {
  struct Case {
    bool destroyOwner;
    bool oneFrame;
    int expected;
  } cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 1}, {true, true, 0}};
  for (auto c : cases) {
    calls = 0;
    auto* owner = engine::GameObject::Create("owner");
    // The owner is passed along with the callback; if it is gone when the time comes, the callback
    // is dropped.
    if (c.oneFrame) CoroutineService::DelayOneFrame(Count(), owner);
    else CoroutineService::Delay(0.2f, Count(), owner);
    if (c.destroyOwner) engine::Object::Destroy(owner);
    // Ten frames make 0.5 s, well past the 0.2 s delay, so a count of 0 means the call was dropped
    // and not merely late.
    eng.StepFrames(10, 0.05);
    EXPECT_EQ(calls, c.expected) << c.destroyOwner << c.oneFrame;
    if (!c.destroyOwner) engine::Object::Destroy(owner);
  }
}

TEST_F(CoroutineServiceTest, StopAllStopsEveryRoutineAndNeverCreatesTheHost) {
  // With no host yet there is nothing to stop, and the call must not create one just to find that
  // out.
  CoroutineService::StopAll();
  EXPECT_EQ(Hosts(), 0);
  int ticks = 0;
  CoroutineService::Start(Ticker(ticks));
  CoroutineService::Delay(0.1f, Count());
  CoroutineService::StopAll();
  eng.StepFrames(10, 0.05);
  // The single tick is the first step, taken inside Start before everything was stopped.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineServiceTest, RoutinesSurviveSceneLoads) {
  TempAssets files;
  files.Write("Scenes/Empty", R"({"type": "Scene", "objects": []})");
  eng.assets().SetRoot(files.root());
  CoroutineService::Delay(0.3f, Count());
  // Loading in Single mode replaces the current scene while the delay is pending; the call can
  // still come only if the host outlives the change.
  eng.scenes().LoadScene("Scenes/Empty", engine::LoadSceneMode::Single);
  eng.StepFrames(10, 0.05);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoroutineServiceTest, DestroyingTheHostStopsItsRoutines) {
  CoroutineService::Delay(0.2f, Count());
  engine::Object::Destroy(CoroutineService::Instance()->gameObject());
  eng.StepFrames(10, 0.05);
  EXPECT_EQ(calls, 0);
}

TEST_F(CoroutineServiceTest, AfterQuitWithTheHostGoneStartLogsAndReturnsNone) {
  // Makes sure that a host exists before quitting, so that the test covers losing one rather than
  // never having had one.
  ASSERT_NE(CoroutineService::Instance(), nullptr);
  eng.Quit();
  engine::Object::Destroy(CoroutineService::Instance()->gameObject());
  eng.Step(0.02);
  engine::LogCapture cap;
  int ticks = 0;
  engine::RoutineHandle h = CoroutineService::Start(Ticker(ticks));
  EXPECT_FALSE(h.IsRunning());
  // Calling Ticker alone runs none of its body. Start takes the first step, and here it refuses
  // before doing so.
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(cap.Contains(engine::LogType::Error, "Instance do not exists"));
  EXPECT_EQ(Hosts(), 0);
}

}  // namespace
