#include <gtest/gtest.h>

#include <chrono>

#include "engine/runtime/Engine.h"
#include "engine/runtime/WallClock.h"

namespace {

using engine::WallClock;

// In a deterministic run the date is the fixed start plus the simulated real time; switched
// back off, it is the system's again.
TEST(WallClockTest, DeterministicDatesFollowTheSimulatedClock) {
  engine::Engine eng;
  WallClock::SetDeterministic(WallClock::DefaultStart());
  EXPECT_TRUE(WallClock::deterministic());
  EXPECT_EQ(WallClock::Now(), WallClock::DefaultStart());
  for (int i = 0; i < 90; ++i) eng.Step(1.0 / 60.0);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(WallClock::Now() - WallClock::DefaultStart()).count(),
            1500);
  WallClock::SetDeterministic(std::nullopt);
  EXPECT_FALSE(WallClock::deterministic());
  const auto now = std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(WallClock::Now() - now), std::chrono::seconds(5));
}

}  // namespace
