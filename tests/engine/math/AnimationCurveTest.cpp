/*
 * Checks curve evaluation against values worked out by hand and the rules for editing keys.
 * Evaluate finds the span around a time and blends its two keys by their tangents, or follows a
 * Bezier when a key has weights. Outside the keys the end values hold unless a wrap mode is set.
 * Keys are kept in time order by the constructor and the editing methods, while writing to the key
 * list directly bypasses that.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// As a tangent, infinity makes a span a step: the first key's value holds until the next key.
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, EmptyAndSingleKey) {
  const AnimationCurve empty;
  // The slope of 5 on both sides has no effect, as a single key gives a constant.
  const AnimationCurve single({Keyframe(2.f, 7.f, 5.f, 5.f)});
  for (float t : {-10.f, 0.f, 2.f, 10.f}) {
    EXPECT_EQ(empty.Evaluate(t), 0.f);
    EXPECT_EQ(single.Evaluate(t), 7.f);
  }
}

// A key time of NaN (data can say "NaN") orders with nothing: evaluation stays within the
// keys and reads one of their values or a value between them.
TEST(AnimationCurveTest, ANaNKeyTimeNeverReadsPastTheKeys) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  AnimationCurve curve;
  // Assigned directly, so the NaN key stays where it is put: last here, first in the second list.
  // Only a finite result is asked for, because no exact value follows from such keys.
  curve.keys = {Keyframe(0.f, 0.f, 0.f, 4.f), Keyframe(0.35f, 1.f), Keyframe(nan, 0.f)};
  for (float t : {-1.f, 0.f, 0.1f, 0.35f, 0.5f, 2.f}) {
    const float v = curve.Evaluate(t);
    EXPECT_TRUE(std::isfinite(v)) << t;
  }
  curve.keys = {Keyframe(nan, 3.f), Keyframe(0.f, 0.f), Keyframe(1.f, 1.f)};
  for (float t : {-1.f, 0.5f, 2.f}) EXPECT_TRUE(std::isfinite(curve.Evaluate(t))) << t;
}

TEST(AnimationCurveTest, LinearHoldsItsEnds) {
  const AnimationCurve curve = AnimationCurve::Linear(1.f, 2.f, 3.f, 6.f);
  struct Case {
    float t, value;
  };
  const Case cases[] = {{-5.f, 2.f}, {1.f, 2.f}, {1.5f, 3.f}, {2.f, 4.f},
                        {2.75f, 5.5f}, {3.f, 6.f}, {99.f, 6.f}};
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-5f) << c.t;
  // Equal start and end times leave no span, so one key remains.
  EXPECT_EQ(AnimationCurve::Linear(1.f, 2.f, 1.f, 5.f).size(), 1);
  EXPECT_NEAR(AnimationCurve::Constant(0.f, 1.f, 4.f).Evaluate(0.3f), 4.f, 1e-6f);
}

TEST(AnimationCurveTest, HermiteSpans) {
  struct Case {
    AnimationCurve curve;
    float t, value;
  };
  const Case cases[] = {
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},  // 3s^2 - 2s^3
      // Out-tangent 2 on the first key: 0.125 * 2 + 0.5.
      {AnimationCurve({Keyframe(0, 0, 2, 2), Keyframe(1, 1)}), 0.5f, 0.75f},
      // Tangents are scaled by the span length (2 here).
      {AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(2, 0, 1, 0)}), 0.5f, 0.1875f},
      {AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)}), 0.25f, 0.5f},
      {AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)}), 0.5f, 1.f},
      {AnimationCurve({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)}), 0.75f, 0.5f},
      // Keys given out of order are sorted.
      {AnimationCurve({Keyframe(1, 1), Keyframe(0, 0)}), 0.5f, 0.5f},
  };
  // In the row with a span of 2, t = 0.5 lies a quarter of the way along. The tangent weights
  // there are 0.140625 and -0.046875, and each slope of 1 counts as 2, which gives 0.28125 -
  // 0.09375 = 0.1875.
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.value, 1e-5f) << c.t;
}

TEST(AnimationCurveTest, InfiniteTangentSteps) {
  const AnimationCurve curve({Keyframe(0, 0, 0, kInf), Keyframe(1, 1, kInf, 0), Keyframe(2, 3)});
  // Both tangents of this span are infinite; put through the cubic they would give infinity minus
  // infinity, so the step has to be handled apart.
  EXPECT_EQ(curve.Evaluate(0.5f), 0.f);
  EXPECT_EQ(curve.Evaluate(0.999f), 0.f);
  // The step belongs to the later key: at its exact time the new value already shows.
  EXPECT_EQ(curve.Evaluate(1.f), 1.f);
  EXPECT_GT(curve.Evaluate(1.5f), 1.f);  // the next span is smooth again
}

// With handles a third of the span long, time runs evenly along the Bezier, which makes it the
// same cubic as the plain curve. A side whose weight is not switched on counts as a third too, so
// all three modes must agree.
TEST(AnimationCurveTest, WeightsOfOneThirdMatchTheUnweightedCurve) {
  const Keyframe keys[][2] = {
      {Keyframe(0, 0, 0, 2), Keyframe(1, 1, -1, 0)},
      {Keyframe(-1, 3, 0, -4), Keyframe(2.5f, 0.5f, 3, 0)},
      {Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)},
  };
  const WeightedMode modes[] = {WeightedMode::Out, WeightedMode::In, WeightedMode::Both};
  for (const auto& pair : keys) {
    const AnimationCurve plain({pair[0], pair[1]});
    for (WeightedMode mode : modes) {
      Keyframe a = pair[0], b = pair[1];
      a.weightedMode = b.weightedMode = mode;
      a.inWeight = a.outWeight = b.inWeight = b.outWeight = 1.f / 3.f;
      const AnimationCurve weighted({a, b});
      for (int i = 0; i <= 20; ++i) {
        // 21 evenly spaced times, both keys included.
        const float t = a.time + (b.time - a.time) * i / 20.f;
        EXPECT_NEAR(weighted.Evaluate(t), plain.Evaluate(t), 1e-4f) << t;
      }
    }
  }
}

// A weight is the length of a key's handle as a share of the span. Evaluate is given a time and
// has to find the matching point on the Bezier first.
TEST(AnimationCurveTest, WeightedSpanFollowsItsBezier) {
  // Heavy handles: the curve is the Bezier (0,0) (0.9*2, 0) (2 - 0.1*2, 1) (2,1) over time.
  const AnimationCurve curve({Keyframe(0, 0, 0, 0, 0, 0.9f), Keyframe(2, 1, 0, 0, 0.1f, 0)});
  auto bezier = [](float p0, float p1, float p2, float p3, float u) {
    const float v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
  };
  for (int i = 1; i < 10; ++i) {
    const float u = i / 10.f;
    // Going from u to a time needs no solving here. At u = 0.5 the time is 1.35 + 0.25 = 1.6 and
    // the value 0.5, where the plain curve is at 0.5 by time 1.
    const float time = bezier(0.f, 1.8f, 1.8f, 2.f, u);
    const float value = bezier(0.f, 0.f, 1.f, 1.f, u);
    EXPECT_NEAR(curve.Evaluate(time), value, 1e-4f) << u;
  }
  // Unlike the plain curve, it lags behind and then rushes.
  EXPECT_LT(curve.Evaluate(1.f), 0.3f);
}

TEST(AnimationCurveTest, KeyframeConstructorsAndEditing) {
  const Keyframe plain(1.f, 2.f);
  EXPECT_EQ(plain.inWeight, 0.f);
  EXPECT_EQ(plain.weightedMode, WeightedMode::None);
  EXPECT_NEAR(Keyframe().inWeight, 1.f / 3.f, 1e-7f);
  // Giving weights to the constructor switches both sides on, whereas the two-argument form leaves
  // them at 0 and unused.
  EXPECT_EQ(Keyframe(0, 0, 0, 0, 0.5f, 0.5f).weightedMode, WeightedMode::Both);

  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(1.f, 1.f), 0);
  // The result is the index where the key landed: time 0 sorts before the key at 1 and pushes that
  // one to index 1.
  EXPECT_EQ(curve.AddKey(0.f, 0.f), 0);
  EXPECT_EQ(curve.AddKey(2.f, 0.f), 2);
  EXPECT_EQ(curve.AddKey(Keyframe(1.f, 5.f)), -1);  // time taken
  EXPECT_EQ(curve.size(), 3);
  EXPECT_FLOAT_EQ(curve[1].value, 1.f);
  // The slopes to the neighbours are 1 and -1, which cancel out.
  EXPECT_FLOAT_EQ(curve[1].outTangent, 0.f);  // flat between equal neighbours

  // The key leaves index 0 and is sorted in again at time 3, so the times are now 1, 2 and 3.
  EXPECT_EQ(curve.MoveKey(0, Keyframe(3.f, 9.f)), 2);
  EXPECT_FLOAT_EQ(curve[2].value, 9.f);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2.f, 4.f)), 0);  // time taken: keeps its old time
  EXPECT_FLOAT_EQ(curve[0].time, 1.f);
  EXPECT_FLOAT_EQ(curve[0].value, 4.f);
  curve.RemoveKey(0);
  // An index out of range is ignored; only the call before it removes a key.
  curve.RemoveKey(7);
  EXPECT_EQ(curve.size(), 2);
}

TEST(AnimationCurveTest, LoopAndPingPongWrap) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  curve.postWrapMode = WrapMode::Loop;
  curve.preWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(curve.Evaluate(1.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(-0.25f), 0.25f, 1e-5f);
  // PingPong turns back at each end: -1.25 mirrors to 1.25, then to 2 - 1.25 = 0.75. The check at
  // -0.25 tells the modes apart, as Loop would give 0.75 there.
  EXPECT_NEAR(curve.Evaluate(-1.25f), 0.75f, 1e-5f);
}

}  // namespace
}  // namespace engine
