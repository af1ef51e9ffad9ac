/*
 * Checks how long RemoteConfigHandler holds a chain back while it waits for remote values.
 * RemoteConfigFetchedEnd raises a static flag that the waiting handler looks at from time to time,
 * and after TIME_OUT the chain goes on without values. The tests drive engine time by hand and
 * compare the time at which the Marker ran with the time the chain started. The last tests cover
 * handlers with no shared owner and the lifetime of the flag.
 */
#include "framework/Handlers/RemoteConfigHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "framework/FrameworkSequence.h"

namespace {

using CorvalleFramework::FrameworkHandler;
using CorvalleFramework::FrameworkSequence;
using CorvalleFramework::RemoteConfigHandler;

// Records when the chain went past the wait.
class Marker : public FrameworkHandler {
 public:
  void Execute() override {
    at = engine::Time::time();
    ran = true;
    Continue();
  }
  float at = -1.f;
  bool ran = false;
};

class RemoteConfigHandlerTest : public ::testing::Test {
 protected:
  void StartChain() {
    chain = FrameworkSequence::Create();
    chain->Next(std::make_shared<RemoteConfigHandler>()).Next(marker);
    // Taken just before Start, so the difference to the marker's time is the wait alone.
    startedAt = engine::Time::time();
    chain->Start();
  }
  engine::Engine eng;
  engine::LogCapture cap;
  std::shared_ptr<Marker> marker = std::make_shared<Marker>();
  std::shared_ptr<FrameworkSequence> chain;
  float startedAt = 0.f;
};

TEST_F(RemoteConfigHandlerTest, ValuesArrivingDuringTheWaitAreSeenAtTheNextCheck) {
  // Starting at 0.5 s instead of 0 separates the length of the wait from the app's running time:
  // the log has to say 1.3s, not 1.8s.
  eng.RunFor(0.5);
  StartChain();
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "[Framework] Wait for remote config"));
  eng.RunFor(1.23);
  EXPECT_FALSE(marker->ran);
  // The values arrive 1.23 s into the wait, between two checks; the chain moves on at the next
  // one, at about 1.3 s.
  RemoteConfigHandler::RemoteConfigFetchedEnd();
  eng.RunFor(0.2);
  ASSERT_TRUE(marker->ran);
  EXPECT_NEAR(marker->at - startedAt, 1.3f, 0.02f);
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Remote config fetched with success in 1.3s"));
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0);
}

TEST_F(RemoteConfigHandlerTest, WithoutValuesTheChainGoesOnAfterTheTimeOut) {
  StartChain();
  eng.RunFor(2.9);
  EXPECT_FALSE(marker->ran);
  eng.RunFor(0.4);
  ASSERT_TRUE(marker->ran);
  EXPECT_GT(marker->at - startedAt, RemoteConfigHandler::TIME_OUT);
  // The margin leaves room for the time-out being noticed only at the first check after it has
  // passed.
  EXPECT_LT(marker->at - startedAt, RemoteConfigHandler::TIME_OUT + 0.15f);
  auto errors = cap.Texts(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The text is compared up to "3." because the decimals depend on which frame notices the
  // time-out.
  EXPECT_TRUE(errors[0].starts_with("Fail to get remote config, waiting 3.")) << errors[0];
  EXPECT_TRUE(errors[0].ends_with("s... taking default or saved values")) << errors[0];
}

TEST_F(RemoteConfigHandlerTest, ValuesFetchedBeforeTheWaitContinueInTheSameFrame) {
  RemoteConfigHandler::RemoteConfigFetchedEnd();
  eng.RunFor(2.0);
  StartChain();
  // No frame has been stepped since the chain started, so the handler must have continued inside
  // Start.
  EXPECT_TRUE(marker->ran);
  // Without a wait the start time is still 0: the time since the app started is reported.
  EXPECT_TRUE(cap.Contains(engine::LogType::Log, "Remote config fetched with success in 2.0s"));
}

// The handler lives on the stack, so no shared_ptr owns it and its wait can't depend on one. Ended
// is set by hand in place of a chain.
TEST_F(RemoteConfigHandlerTest, AHandlerNotSharedOwnedWaitsAndContinues) {
  RemoteConfigHandler handler;
  bool ended = false;
  handler.Ended = [&](bool) { ended = true; };
  handler.Execute();
  eng.RunFor(0.5);
  EXPECT_FALSE(ended);
  RemoteConfigHandler::RemoteConfigFetchedEnd();
  eng.RunFor(0.2);
  EXPECT_TRUE(ended);
}

TEST_F(RemoteConfigHandlerTest, AHandlerGoneDuringTheWaitIsNotReached) {
  {
    RemoteConfigHandler handler;
    handler.Execute();
    eng.RunFor(0.5);
  }
  // Runs to 3.5 s in total, past the time-out. A wait that outlived its handler would log the
  // time-out error by then.
  eng.RunFor(3.0);
  EXPECT_EQ(cap.Count(engine::LogType::Error), 0);
}

TEST(RemoteConfigHandlerRunTest, TheFetchedFlagBelongsToOneRun) {
  {
    engine::Engine eng;
    RemoteConfigHandler::RemoteConfigFetchedEnd();
    EXPECT_TRUE(RemoteConfigHandler::RemoteConfigFetched());
  }
  engine::Engine next;
  EXPECT_FALSE(RemoteConfigHandler::RemoteConfigFetched());
}

}  // namespace
