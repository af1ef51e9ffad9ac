/*
 * Checks the scalar helpers of Mathf: rounding, angles, interpolation, approximate equality,
 * damped motion and powers of two. Simple functions run through tables of input and expected
 * output that concentrate on ties, wrap points and clamped ends. SmoothDamp keeps its velocity in
 * a variable owned by the caller and updates it on every call, so its tests carry that variable
 * from step to step.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(MathfTest, RoundHalfEven) {
  struct Case {
    float in, out;
  };
  // Ties go to the even neighbour. 0.49999997 is the float just below 0.5: adding 0.5 and taking
  // the floor would round the sum up to 1 and give the wrong answer.
  const Case cases[] = {{0.5f, 0.f},  {1.5f, 2.f},   {2.5f, 2.f},  {3.5f, 4.f},   {-0.5f, -0.f},
                        {-1.5f, -2.f}, {-2.5f, -2.f}, {0.49999997f, 0.f}, {2.5000002f, 3.f},
                        {-7.f, -7.f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundHalfEven(static_cast<double>(c.in)), static_cast<double>(c.out));
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  // The table cannot show this, because -0 and 0 compare equal; only the sign bit tells them
  // apart.
  EXPECT_TRUE(std::signbit(Mathf::RoundHalfEven(-0.5f)));
  EXPECT_EQ(Mathf::RoundHalfEven(0.125 * 20.0), 2.0);  // 2.5 as a double
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, DeltaAngle) {
  struct Case {
    float current, target, delta;
  };
  // Results lie above -180 and up to 180, so a half turn is +180 in either direction. For 0 to
  // 540, one full turn is dropped and 180 remains.
  const Case cases[] = {{0, 90, 90},    {0, 270, -90},  {350, 10, 20},   {10, 350, -20},
                        {0, 180, 180},  {180, 0, 180},  {0, -180, 180},  {0, 540, 180},
                        {1080, 0, 0},   {-45, 45, 90},  {720, 719, -1}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
        << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, RepeatPingPongAndAngles) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 5.f), 2.5f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 5.f), 4.f);
  // With length 2 the pattern repeats every 4: 3 is on the way back, at 4 - 3 = 1, and 5 is 1 into
  // the next round.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.f, 2.f), 1.f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(5.f, 2.f), 1.f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.f), 1.5f);
  // The short way from 350 to 10 is +20, so halfway is 360. The result is not wrapped back to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350.f, 10.f, 0.5f), 360.f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(10.f, 350.f, 2.f), -10.f, 1e-4f);  // t clamped
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.f, 10.f, 5.f), 355.f, 1e-4f);
  // The step exceeds the 20 degrees left, so the target itself comes back: 10, not 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.f, 10.f, 50.f), 10.f, 1e-4f);
}

TEST(MathfTest, LerpsAndMoveTowards) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 1.5f), 4.f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, -1.f), 2.f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.f, 4.f, 1.5f), 5.f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 3.f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.f, 4.f, 9.f), 1.f);
  // An empty range would divide 0 by 0; the answer is 0 instead.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.f, 3.f, 3.f), 0.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, -10.f, 3.f), -3.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 2.f, 3.f), 2.f);
  // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.f, 10.f, 2.f), 10.f);
  EXPECT_EQ(Mathf::Sign(0.f), 1.f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
}

TEST(MathfTest, Approximately) {
  struct Case {
    float a, b;
    bool equal;
  };
  // The allowed gap grows with the values: 0.5 is close enough at a million, while near zero even
  // 1e-40 counts as different.
  const Case cases[] = {{1.f, 1.f + 1e-7f, true}, {1.f, 1.00001f, false},
                        {0.f, 1e-45f, true},      {0.f, 1e-40f, false},
                        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.f, false},
                        {-3.f, -3.f, true},        {-3.f, 3.f, false}};
  for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " " << c.b;
}

TEST(MathfTest, SmoothDampFollowsTheSpringFormula) {
  float velocity = 0.f;
  // omega = 4, x = 0.4: decay = 1 / (1 + 0.4 + 0.48 * 0.16 + 0.235 * 0.064).
  const float out = Mathf::SmoothDamp(0.f, 10.f, velocity, 0.5f, Mathf::Infinity, 0.1f);
  const float decay = 1.f / (1.f + 0.4f + 0.0768f + 0.01504f);
  // The spring term is (0 + 4 * -10) * 0.1 = -4. Added to the offset of -10 it gives -14, and the
  // new velocity is -4 * -4 = 16, both scaled by decay.
  EXPECT_NEAR(out, 10.f - 14.f * decay, 1e-4f);
  EXPECT_NEAR(velocity, 16.f * decay, 1e-4f);

  // A zero step changes nothing.
  velocity = 3.f;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(1.f, 5.f, velocity, 0.3f, 100.f, 0.f), 1.f);
  EXPECT_FLOAT_EQ(velocity, 3.f);
}

TEST(MathfTest, SmoothDampRespectsMaxSpeed) {
  const float maxSpeeds[] = {1.f, 2.f, 5.f};
  for (float maxSpeed : maxSpeeds) {
    float position = 0.f;
    float velocity = 0.f;
    for (int i = 0; i < 500; ++i) {
      // The target is far enough away that 500 steps of 0.02 s cannot come near it: even at speed
      // 5 the position covers about 50. The speed limit therefore stays in force to the end.
      const float next = Mathf::SmoothDamp(position, 1000.f, velocity, 0.5f, maxSpeed, 0.02f);
      EXPECT_LE(next - position, maxSpeed * 0.02f * 1.01f) << "step " << i;
      EXPECT_LE(velocity, maxSpeed * 1.01f);
      position = next;
    }
    EXPECT_NEAR(velocity, maxSpeed, 0.05f * maxSpeed);  // cruising at the limit
  }
}

TEST(MathfTest, SmoothDampNeverOvershoots) {
  struct Case {
    float current, target, velocity;
  };
  // These starting speeds point at the target and would carry past it within one step. The result
  // must land exactly on the target with the velocity cleared, or the next step would drift off
  // again.
  const Case cases[] = {{0.f, 1.f, 100.f}, {0.f, -1.f, -100.f}, {5.f, 4.9f, -50.f}};
  for (const Case& c : cases) {
    float velocity = c.velocity;
    EXPECT_EQ(Mathf::SmoothDamp(c.current, c.target, velocity, 0.3f, Mathf::Infinity, 0.1f),
              c.target);
    EXPECT_EQ(velocity, 0.f);
  }
  // Converges from below without crossing.
  float position = 0.f;
  float velocity = 0.f;
  for (int i = 0; i < 300; ++i) {
    position = Mathf::SmoothDamp(position, 2.f, velocity, 0.2f, Mathf::Infinity, 1.f / 60.f);
    EXPECT_LE(position, 2.f);
  }
  EXPECT_NEAR(position, 2.f, 1e-3f);
}

TEST(MathfTest, SmoothDampAngleTakesTheShortWay) {
  float velocity = 0.f;
  const float out = Mathf::SmoothDampAngle(350.f, 10.f, velocity, 0.3f, Mathf::Infinity, 0.1f);
  // The path runs up through 360 towards 370, so the output may exceed 360 and the velocity is
  // positive.
  EXPECT_GT(out, 350.f);
  EXPECT_LT(out, 370.f);
  EXPECT_GT(velocity, 0.f);
}

TEST(MathfTest, PowersOfTwo) {
  struct Case {
    int in, next, closest;
    bool isPower;
  };
  // 6 lies midway between 4 and 8 and goes up. 0 is not a power of two, although the usual test n
  // & (n - 1) would accept it.
  const Case cases[] = {{1, 1, 1, true},   {3, 4, 4, false},  {5, 8, 4, false},
                        {6, 8, 8, false},  {7, 8, 8, false},  {64, 64, 64, true},
                        {100, 128, 128, false}, {0, 1, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
  }
}

}  // namespace
}  // namespace engine
