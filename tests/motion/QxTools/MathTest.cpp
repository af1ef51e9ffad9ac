/*
 * Checks the averaging, weighted draw, shuffle, colour and circle helpers, mostly by calling them
 * directly and comparing the results. The circle is checked through the lines that the gizmo
 * recorder keeps, which is why that test clears the recorder before and after.
 */
#include "motion/QxTools/Math.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/Gizmos.h"
#include "engine/runtime/Engine.h"
#include "motion/QxTools/Colors.h"
#include "motion/QxTools/Gizmo.h"
#include "motion/QxTools/List.h"

namespace {

TEST(MathTest, MeansAndWeightedIndex) {
  EXPECT_FLOAT_EQ(QxTools::Math::Moyenne(std::vector<float>{1, 2, 6}), 3.f);
  // The mean of nothing is NaN rather than 0 or an error, so callers with a possibly empty list
  // have to test for it.
  EXPECT_TRUE(std::isnan(QxTools::Math::Moyenne(std::vector<float>{})));
  const auto v = QxTools::Math::Moyenne(std::vector<engine::Vector3>{{0, 2, 4}, {2, 4, 8}});
  EXPECT_EQ(v, engine::Vector3(1, 3, 6));
  EXPECT_TRUE(std::isnan(QxTools::Math::Moyenne(std::vector<engine::Vector3>{}).x));

  engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(QxTools::Math::RandomIndex({0, 0, 1}), 2);
    EXPECT_EQ(QxTools::Math::RandomIndex({1, 0}), 0);  // the draw is never exactly the total here
  }
  EXPECT_EQ(QxTools::Math::RandomIndex({}), -1);
  EXPECT_EQ(QxTools::Math::RandomIndex({0, 0}), 1);  // no positive weight: the last index
  int counts[2] = {0, 0};
  // Index 1 holds 3 of the total weight of 4, hence 0.75. Over 4000 draws the standard deviation
  // is about 0.007, so the tolerance of 0.03 leaves room for chance.
  for (int i = 0; i < 4000; ++i) ++counts[QxTools::Math::RandomIndex({1, 3})];
  EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.03);
}

TEST(MathTest, ShuffleEmptiesItsArgument) {
  std::vector<int> items{1, 2, 3};
  auto shuffled = QxTools::List::Shuffle(items);
  EXPECT_TRUE(items.empty());
  // The order is random, so only the contents can be compared, once sorted.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3}));
  std::vector<int> none;
  EXPECT_TRUE(QxTools::List::Shuffle(none).empty());
}

TEST(MathTest, ColorsAndCircle) {
  EXPECT_EQ(QxTools::Colors::Invisible({0.1f, 0.2f, 0.3f, 0.9f}), engine::Color(0.1f, 0.2f, 0.3f, 0.f));
  EXPECT_EQ(QxTools::Colors::Opaque({0.1f, 0.2f, 0.3f, 0.f}), engine::Color(0.1f, 0.2f, 0.3f, 1.f));

  engine::Gizmos::Clear();
  QxTools::Gizmo::DrawCircle({1, 0, 1}, 2.f, engine::Color::red());
  if (!engine::Gizmos::Enabled()) return;
  const auto& lines = engine::Gizmos::Recorded();
  // 24 segments of 15 degrees each, raised 0.01 above the given centre. With the centre at z = 1
  // and a radius of 2, the first point lies at z = 3.
  ASSERT_EQ(lines.size(), 24u);
  for (auto& l : lines) {
    EXPECT_NEAR(l.a.y, 0.01f, 1e-6f);
    EXPECT_NEAR(glm::length(engine::Vector3(l.a.x - 1, 0, l.a.z - 1)), 2.f, 1e-5f);
    EXPECT_EQ(l.color, engine::Color::red());
  }
  EXPECT_NEAR(lines[0].a.z, 3.f, 1e-5f);  // starts on the forward axis
  EXPECT_NEAR(lines.back().a.z, 3.f, 1e-5f);  // the closing line comes back to it
  engine::Gizmos::Clear();
}

}  // namespace
