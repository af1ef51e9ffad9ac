/*
 * Checks the random generator and its static front Random. Each RandomGenerator carries its own
 * state, while the Random calls share one that InitState, state and set_state control. Some tests
 * fix the exact sequence for a seed; the others draw many values from fixed seeds, so their
 * statistical limits give the same outcome on every run.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, KnownSequence) {
  // Guards the generator against change: saved runs replay only if these stay the same.
  struct Case {
    int seed;
    std::uint32_t first[4];
  };
  const Case cases[] = {{0, {1900725526u, 1900725046u, 559298752u, 107093222u}},
                        {42, {4076870683u, 2922739962u, 1700172395u, 2620808347u}}};
  for (const Case& c : cases) {
    RandomGenerator g(c.seed);
    for (std::uint32_t expected : c.first) EXPECT_EQ(g.NextUInt(), expected) << c.seed;
  }
}

TEST(RandomTest, SameSeedSameSequence) {
  std::vector<float> first;
  Random::InitState(1234);
  for (int i = 0; i < 50; ++i) first.push_back(Random::Range(-5.f, 5.f));
  // The state is taken before the next draw, so restoring it later must reproduce that same draw.
  const RandomState mid = Random::state();
  const int afterMid = Random::Range(0, 1000);

  Random::InitState(1234);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(-5.f, 5.f), first[static_cast<std::size_t>(i)]);
  Random::set_state(mid);
  EXPECT_EQ(Random::Range(0, 1000), afterMid);

  RandomGenerator a(7), b(7), c(8);
  int differences = 0;
  for (int i = 0; i < 20; ++i) {
    const float va = a.value();
    EXPECT_EQ(va, b.value());
    differences += va != c.value();
  }
  // Two seeds may agree on a value by chance, so a few matches out of 20 are allowed.
  EXPECT_GT(differences, 15);
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
  RandomGenerator g(99);
  struct Case {
    float min, max;
  };
  // Equal bounds and reversed bounds are both valid: (5, -5) covers the same span as (-5, 5).
  const Case cases[] = {{0.f, 1.f}, {-3.f, 2.f}, {10.f, 10.f}, {5.f, -5.f}};
  for (const Case& c : cases) {
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    // Each extreme starts at the opposite end, so it moves only when draws really reach towards
    // its own end.
    float seenLo = hi, seenHi = lo;
    for (int i = 0; i < 20000; ++i) {
      const float v = g.Range(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      seenLo = std::min(seenLo, v);
      seenHi = std::max(seenHi, v);
    }
    EXPECT_LE(seenLo - lo, (hi - lo) * 0.01f);
    EXPECT_LE(hi - seenHi, (hi - lo) * 0.01f);
  }
}

TEST(RandomTest, IntRangeExcludesTheTop) {
  RandomGenerator g(5);
  struct Case {
    int min, max;
  };
  // The last span is 2^32 - 1, too wide for an int, so the size check below works in long long.
  const Case cases[] = {{0, 3}, {-2, 2}, {10, 11}, {INT_MIN, INT_MAX}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
      const int v = g.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    if (static_cast<long long>(c.max) - c.min <= 4) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
    }
  }
  EXPECT_EQ(g.Range(5, 5), 5);
  // With reversed bounds the integer form does not swap them but returns the first argument.
  EXPECT_EQ(g.Range(7, 3), 7);
}

TEST(RandomTest, SpheresCirclesAndRotations) {
  RandomGenerator g(3);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_NEAR(glm::length(g.onUnitSphere()), 1.f, 1e-5f);
    EXPECT_LE(glm::length(g.insideUnitSphere()), 1.f + 1e-6f);
    EXPECT_LE(glm::length(g.insideUnitCircle()), 1.f + 1e-6f);
    const Quaternion q = g.rotation();
    EXPECT_NEAR(glm::dot(q, q), 1.f, 1e-5f);
  }
  // Points inside the sphere are spread through the volume, not bunched at the surface.
  int inner = 0;
  for (int i = 0; i < 4000; ++i) inner += glm::length(g.insideUnitSphere()) < 0.5f;
  // Half the radius holds 0.5^3 = 0.125 of the volume. Picking the radius evenly would put about
  // half the points there.
  EXPECT_NEAR(inner / 4000.f, 0.125f, 0.03f);
}

}  // namespace
}  // namespace engine
