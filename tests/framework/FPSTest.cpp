/*
 * Tests the frame counter, which counts frames over periods of one second and publishes each
 * result through an event that the fixture collects. Until a period is complete, the counter reads
 * 60.
 */
#include "framework/FPS.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace {

using CorvalleFramework::FPS;

class FPSTest : public ::testing::Test {
 protected:
  FPSTest() {
    token = FPS::Updated().Subscribe([this](int v) { values.push_back(v); });
  }
  engine::Engine eng;
  std::vector<int> values;
  // Declared after values, so it is destroyed before the vector that its callback fills.
  engine::EventToken token;
};

TEST_F(FPSTest, FirstReadCreatesTheCounterAndGives60) {
  EXPECT_EQ(engine::GameObject::Find("[FPS]"), nullptr);
  EXPECT_EQ(FPS::GetFPS(), 60);
  EXPECT_NE(engine::GameObject::Find("[FPS]"), nullptr);
  EXPECT_EQ(FPS::GetFPSToTstring(), "60");
}

TEST_F(FPSTest, CountsFramesPerPeriodAndCarriesLongFrames) {
  FPS::GetFPS();
  eng.Step(0.01);  // starts the count
  // These 44 steps add up to 0.977768 s, just short of a period; the next step completes the
  // second as frame 45.
  for (int i = 0; i < 44; ++i) eng.Step(0.022222);
  EXPECT_TRUE(values.empty());
  eng.Step(1.0 - 44 * 0.022222);
  EXPECT_EQ(values, std::vector<int>{45});
  // Raises the limit on a single frame's time, so that the 2.5 s step reaches the counter in full.
  eng.clock().maximumDeltaTime = engine::SecondsToTicks(10);
  eng.Step(2.5);  // one period counted, 1.5 s carried
  EXPECT_EQ(values, (std::vector<int>{45, 1}));
  // The carried 1.5 s plus 0.25 s is 1.75 s, so this one frame completes another period.
  eng.Step(0.25);
  EXPECT_EQ(values, (std::vector<int>{45, 1, 1}));
}

TEST_F(FPSTest, TextComesFromTheTable) {
  EXPECT_EQ(FPS::FpsStringMap()[120], "120");
  EXPECT_EQ(FPS::FpsStringMap()[298], "298");
  EXPECT_EQ(FPS::FpsStringMap()[299], "299+");
}

TEST_F(FPSTest, RegainingFocusRestartsTheCount) {
  FPS::GetFPS();
  eng.RunFor(1.5, 0.05);
  EXPECT_EQ(FPS::GetFPS(), 20);
  eng.SendApplicationFocus(false);
  eng.SendApplicationFocus(true);
  EXPECT_EQ(FPS::GetFPS(), 60);
  // A count that had survived the focus change would be able to finish within these 0.9 s; the
  // restarted one needs the further 0.2 s.
  eng.RunFor(0.9, 0.05);
  EXPECT_EQ(FPS::GetFPS(), 60);
  eng.RunFor(0.2, 0.05);
  EXPECT_EQ(FPS::GetFPS(), 20);
}

}  // namespace
