/*
 * Drives routines with a real engine stepped by hand, so each test decides how long a frame lasts
 * and how many run. The routines at namespace scope append to a log or stamp list passed by
 * reference, and the order and number of entries show when each step ran. The fixture supplies one
 * engine, one host and one log per test. Some tests also keep the handle from StartRoutine to ask
 * whether the routine is still running.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace {

using engine::Routine;

class Host : public engine::Behaviour {
  GM_OBJECT(Host, engine::Behaviour)
};
GM_REGISTER(Host, "Tests.RoutineHost") {}

class RoutineTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so the engine exists before host creates its
  // GameObject, and it is destroyed after the members below.
  engine::Engine eng;
  Host* host = engine::GameObject::Create("Host")->AddComponent<Host>();
  std::vector<std::string> log;
  float Now() const { return engine::Time::time(); }
};

// The coroutine keeps only the reference, so the log has to outlive it.
Routine Steps(std::vector<std::string>& log) {
  log.push_back("a");
  co_await engine::NextFrame{};
  log.push_back("b");
  co_await engine::NextFrame{};
  log.push_back("c");
}

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
  host->StartRoutine(Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  // Two waits need two frames; the third Step below shows that a finished routine adds nothing
  // more.
  eng.Step(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  eng.Step(0.01);
  eng.Step(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

Routine WaitThenStamp(double seconds, std::vector<float>& stamps, bool realtime) {
  if (realtime) co_await engine::WaitForSecondsRealtime(seconds);
  else co_await engine::WaitForSeconds(seconds);
  stamps.push_back(engine::Time::time());
}

TEST_F(RoutineTest, SecondWaitsLandOnExactFrames) {
  // A wait ends on the first frame whose elapsed time reaches it: 0.1 at 0.03 is still short at
  // 0.09, so it resumes on frame 4 at 0.12. Zero and negative waits still cost one frame. The 0.25
  // cases catch rounding, which could make a plain sum of steps arrive a frame late.
  struct Case {
    double wait, dt;
    int frames;  // frames until it resumes
  } cases[] = {{0.05, 0.05, 1}, {0.25, 0.05, 5}, {0.25, 0.01, 25}, {0.0, 0.05, 1}, {-1.0, 0.05, 1}, {0.1, 0.03, 4}};
  for (auto c : cases) {
    std::vector<float> stamps;
    host->StartRoutine(WaitThenStamp(c.wait, stamps, false));
    int frames = 0;
    // The cap turns a wait that never resumes into a wrong frame count instead of a hang.
    while (stamps.empty() && frames < 1000) {
      eng.Step(c.dt);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << "wait " << c.wait << " dt " << c.dt;
  }
}

TEST_F(RoutineTest, ScaledWaitStopsWithTimeButRealtimeDoesNot) {
  std::vector<float> scaled, real;
  host->StartRoutine(WaitThenStamp(0.1, scaled, false));
  host->StartRoutine(WaitThenStamp(0.1, real, true));
  // Both waits are already pending when time stops. Ten frames of 0.05 give 0.5 s of real time,
  // five times the wait.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 10; ++i) eng.Step(0.05);
  EXPECT_TRUE(scaled.empty());
  EXPECT_EQ(real.size(), 1u);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child-start");
  co_await engine::WaitForSeconds(0.1);
  log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent-start");
  // Awaiting a routine runs its first step at once, so "child-start" is logged before StartRoutine
  // returns.
  co_await Child(log);
  log.push_back("parent-end");
}

TEST_F(RoutineTest, NestedRoutineRunsAndParentResumesWhenChildEnds) {
  host->StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
  // Two frames of 0.05 cover the child's 0.1 s wait, and the parent resumes in the frame where the
  // child ends, without a frame of its own.
  eng.StepFrames(2, 0.05);
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StoppingParentStopsChildAtItsWait) {
  auto h = host->StartRoutine(Parent(log));
  // One frame leaves the child halfway through its wait. The five frames after the stop would
  // carry it well past the end if it were still scheduled.
  eng.Step(0.05);
  host->StopRoutine(h);
  EXPECT_FALSE(h.IsRunning());
  eng.StepFrames(5, 0.05);
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
}

TEST_F(RoutineTest, RoutinesStopWhenHostIsDisabledDeactivatedOrDestroyed) {
  enum class How { Disable, Deactivate, Destroy };
  for (How how : {How::Disable, How::Deactivate, How::Destroy}) {
    auto* h = engine::GameObject::Create("H")->AddComponent<Host>();
    std::vector<std::string> steps;
    auto handle = h->StartRoutine(Steps(steps));
    if (how == How::Disable) h->SetEnabled(false);
    if (how == How::Deactivate) h->gameObject()->SetActive(false);
    // A deferred destroy lands at the end of the frame, after that frame's routines.
    if (how == How::Destroy) engine::Object::Destroy(h->gameObject());
    eng.StepFrames(3, 0.01);
    // Disabling and deactivating act at once, so only the step run by StartRoutine is logged. The
    // destroyed host still gets "b" in the first frame and is gone before "c".
    const std::vector<std::string> expected =
        how == How::Destroy ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{"a"};
    EXPECT_EQ(steps, expected) << static_cast<int>(how);
    EXPECT_FALSE(handle.IsRunning());
  }
}

Routine StopsItself(Host& host, engine::RoutineHandle& self, std::vector<std::string>& log) {
  log.push_back("before");
  host.StopRoutine(self);
  log.push_back("after-stop");  // the step finishes
  co_await engine::NextFrame{};
  log.push_back("never");
}

TEST_F(RoutineTest, RoutineStoppedInsideItsStepFinishesThatStepOnly) {
  engine::RoutineHandle handle;
  // The first wait gives the test time to assign handle, which is empty until StartRoutine
  // returns. The lambda takes parameters instead of captures because a coroutine does not keep its
  // closure alive, and this temporary closure dies right after the call.
  Routine r = [](Host& h, engine::RoutineHandle& self, std::vector<std::string>& l) -> Routine {
    co_await engine::NextFrame{};
    co_await StopsItself(h, self, l);
  }(*host, handle, log);
  handle = host->StartRoutine(std::move(r));
  eng.StepFrames(3, 0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after-stop"}));
  EXPECT_FALSE(handle.IsRunning());
}

Routine Throws(std::vector<std::string>& log) {
  log.push_back("x");
  co_await engine::NextFrame{};
  throw std::runtime_error("bad step");
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndNamesTheHost) {
  engine::LogCapture capture;
  auto bad = host->StartRoutine(Throws(log));
  // Started after the failing routine, so it shows that the exception does not cut short the
  // others of the same host.
  auto good = host->StartRoutine(Steps(log));
  eng.StepFrames(3, 0.01);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_EQ(capture.Count(engine::LogType::Exception), 1);
  ASSERT_FALSE(capture.Messages().empty());
  EXPECT_NE(capture.Messages()[0].stackTrace.find("Host"), std::string::npos);
  EXPECT_EQ(std::count(log.begin(), log.end(), "c"), 1);
  EXPECT_FALSE(good.IsRunning());  // ran to its end beside the failed one
}

TEST_F(RoutineTest, ConditionWaitsAndFixedAndEndOfFrame) {
  bool flag = false;
  std::vector<std::string> order;
  host->StartRoutine([](bool& f, std::vector<std::string>& o) -> Routine {
    co_await engine::WaitUntil([&f] { return f; });
    o.push_back("until");
  }(flag, order));
  host->StartRoutine([](std::vector<std::string>& o) -> Routine {
    co_await engine::WaitForEndOfFrame{};
    o.push_back("end");
    co_await engine::WaitForFixedUpdate{};
    o.push_back("fixed");
  }(order));
  // The fixed wait begins at the end of this frame, and the condition is still false, so only
  // "end" appears.
  eng.Step(0.01);
  EXPECT_EQ(order, (std::vector<std::string>{"end"}));
  flag = true;
  eng.Step(0.01);  // 0.02 s: one fixed step, then the condition
  EXPECT_EQ(order, (std::vector<std::string>{"end", "fixed", "until"}));
}

TEST_F(RoutineTest, ZeroWaitLoopNeverHangsAFrame) {
  int count = 0;
  host->StartRoutine([](int& c) -> Routine {
    for (;;) {
      ++c;
      co_await engine::WaitForSeconds(0);
    }
  }(count));
  eng.StepFrames(5, 0.01);
  // One pass runs inside StartRoutine and one in each of the five frames, since a zero wait
  // resumes no earlier than the next frame.
  EXPECT_EQ(count, 6);
}

TEST_F(RoutineTest, StartOnInactiveHostIsRefused) {
  engine::LogCapture capture;
  host->gameObject()->SetActive(false);
  auto h = host->StartRoutine(Steps(log));
  EXPECT_FALSE(h.IsRunning());
  // Not even the first step ran, though an accepted start would have logged "a" immediately.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(capture.Count(engine::LogType::Error), 1);
}

}  // namespace
