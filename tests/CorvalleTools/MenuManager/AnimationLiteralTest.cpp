/*
 * Plays AnimationLiteral objects, which need no settings asset, and checks the values they write
 * after a known number of 0.125 s frames. A 1 s literal therefore takes 8 frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AnimationWorld.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationLiteral.h"
#include "engine/runtime/Time.h"

namespace animtest {
namespace {

using CorvalleTools::Menus::AnimationLiteral;

TEST(AnimationLiteralTest, ScaleRunsOnUnscaledTimeAndPausingLengthensIt) {
  AnimationWorld w;
  // With scaled time stopped, progress can only come from the unscaled clock.
  engine::Time::SetTimeScale(0.f);
  auto literal = AnimationLiteral::Scale(*w.rt, {2.f, 2.f, 2.f}, 1.f, engine::AnimationCurve{});
  int ends = 0;
  literal->Play([&] { ++ends; });
  w.Frames(4);
  // 4 of 8 frames give ratio 0.5, halfway from the current scale 1 to 2.
  EXPECT_FLOAT_EQ(w.rt->localScale().y, 1.5f);
  literal->Pause();
  w.Frames(16);  // two seconds
  EXPECT_FLOAT_EQ(w.rt->localScale().y, 1.5f);
  literal->Resume();
  w.Frames(2);
  EXPECT_FLOAT_EQ(w.rt->localScale().y, 1.75f);
  w.Frames(2);
  EXPECT_FLOAT_EQ(w.rt->localScale().y, 2.f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(literal->IsPlaying());

  // Play restarts from ratio 0; Stop gives no final ratio and no callback.
  literal = AnimationLiteral::Scale(*w.rt, {1.f, 1.f, 1.f}, {3.f, 3.f, 3.f}, 1.f, engine::AnimationCurve{});
  literal->Play([&] { ++ends; });
  w.Frames(4);
  literal->Play([&] { ++ends; });
  // The restart writes ratio 0 immediately, before another frame has run.
  EXPECT_FLOAT_EQ(w.rt->localScale().y, 1.f);
  w.Frames(2);
  literal->Stop();
  w.Frames(8);
  // 2 frames after the restart the ratio is 0.25, so 1 + 0.25 * 2 = 1.5, and it stays there once
  // stopped.
  EXPECT_FLOAT_EQ(w.rt->localScale().y, 1.5f);
  EXPECT_EQ(ends, 1);
}

TEST(AnimationLiteralTest, PingPongGoesForwardFirstWithTheDelayOnlyOnce) {
  AnimationWorld w;
  std::vector<float> seen;
  AnimationLiteral literal(0.5f, [&](float r) { seen.push_back(r); }, PlayBack::PingPong);
  literal.Play(0.25f);
  w.Frames(2 + 12);
  // The delay yields one value, not one per frame. Each 0.5 s pass then moves in steps of 0.25,
  // and the turning points 1 and 0 appear once each.
  const std::vector<float> expected{0.f,  // held through the delay
                                    0.f, 0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f, 0.25f, 0.5f, 0.75f, 1.f};
  EXPECT_EQ(seen, expected);
  // Destroying a playing literal stops it.
}

}  // namespace
}  // namespace animtest
