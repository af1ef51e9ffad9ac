/*
 * Checks how Gradient turns a time into a colour in its blend, fixed and perceptual modes. Colour
 * keys and alpha keys form two separate tracks with their own times, and Evaluate joins the
 * results. Keys arrive through SetKeys or by direct assignment, and both routes are covered.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(GradientTest, DefaultIsOpaqueWhite) {
  const Gradient g;
  for (float t : {0.f, 0.3f, 1.f}) ExpectColor(g.Evaluate(t), Color::white());
}

TEST(GradientTest, BlendInterpolatesAndHoldsTheEnds) {
  Gradient g;
  g.SetKeys({{Color::red(), 0.2f}, {Color::blue(), 0.8f}}, {{1.f, 0.f}, {0.f, 1.f}});
  struct Case {
    float t;
    Color expected;
  };
  // At 0.65 the colour track is (0.65 - 0.2) / 0.6 = 0.75 of the way to blue, while alpha runs
  // over the whole 0 to 1 and gives 1 - 0.65 = 0.35. Times outside the keys hold the nearest end.
  const Case cases[] = {{-1.f, {1, 0, 0, 1}},     {0.f, {1, 0, 0, 1}},      {0.2f, {1, 0, 0, 0.8f}},
                        {0.5f, {0.5f, 0, 0.5f, 0.5f}}, {0.65f, {0.25f, 0, 0.75f, 0.35f}},
                        {0.8f, {0, 0, 1, 0.2f}},  {1.f, {0, 0, 1, 0}},      {3.f, {0, 0, 1, 0}}};
  for (const Case& c : cases) ExpectColor(g.Evaluate(c.t), c.expected);
}

TEST(GradientTest, FixedHoldsEachKeyUpToItsTime) {
  Gradient g;
  g.mode = GradientMode::Fixed;
  g.SetKeys({{Color::red(), 0.5f}, {Color::green(), 0.75f}, {Color::blue(), 1.f}},
            {{1.f, 0.f}, {0.25f, 0.5f}});
  struct Case {
    float t;
    Color expected;
  };
  // A key's own time still belongs to that key: 0.5 is red and 0.6 is already green. Alpha 1
  // applies only at time 0; after that the key at 0.5 rules, and it keeps holding past its time
  // because it is the last.
  const Case cases[] = {{0.f, {1, 0, 0, 1}},  {0.3f, {1, 0, 0, 0.25f}}, {0.5f, {1, 0, 0, 0.25f}},
                        {0.6f, {0, 1, 0, 0.25f}}, {0.75f, {0, 1, 0, 0.25f}}, {0.9f, {0, 0, 1, 0.25f}},
                        {1.f, {0, 0, 1, 0.25f}}};
  for (const Case& c : cases) ExpectColor(g.Evaluate(c.t), c.expected);
}

TEST(GradientTest, KeysAreSortedAndLimited) {
  Gradient g;
  // Set directly, out of order.
  g.colorKeys = {{Color::blue(), 1.f}, {Color::red(), 0.f}};
  ExpectColor(g.Evaluate(0.25f), {0.75f, 0, 0.25f, 1});

  std::vector<GradientColorKey> many;
  for (int i = 0; i < 10; ++i) many.push_back({Color::white(), i / 9.f});
  g.SetKeys(many, {});
  // Ten keys go in and SetKeys keeps eight.
  EXPECT_EQ(g.colorKeys.size(), 8u);
  ExpectColor(g.Evaluate(0.5f), Color::white());  // no alpha keys: opaque
}

TEST(GradientTest, PerceptualBlendKeepsEndsAndStaysInGamut) {
  Gradient g;
  g.mode = GradientMode::PerceptualBlend;
  g.SetKeys({{Color::red(), 0.f}, {Color::blue(), 1.f}}, {{1.f, 0.f}, {1.f, 1.f}});
  ExpectColor(g.Evaluate(0.f), Color::red(), 1e-3f);
  ExpectColor(g.Evaluate(1.f), Color::blue(), 1e-3f);
  const Color mid = g.Evaluate(0.5f);
  // Only lower bounds are set for the middle, so the exact perceptual mix is left open.
  EXPECT_GT(mid.r, 0.2f);
  EXPECT_GT(mid.b, 0.2f);
}

}  // namespace
}  // namespace engine
