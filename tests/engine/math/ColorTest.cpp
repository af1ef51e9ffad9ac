/*
 * Checks Color against hand-worked values: its constants, hue, saturation and value conversion
 * both ways, arithmetic, and the step to and from the byte-based Color32. Many results pass
 * through one helper that allows a small error per channel, because such float sums are rarely
 * exact. Color's own comparison is tested separately with boolean checks, since it has a tolerance
 * of its own.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine {
namespace {

void ExpectColor(Color actual, Color expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(ColorTest, DefaultsAndConstants) {
  ExpectColor(Color(), {0, 0, 0, 0});
  ExpectColor(Color(0.1f, 0.2f, 0.3f), {0.1f, 0.2f, 0.3f, 1.f});
  ExpectColor(Color::clear(), {0, 0, 0, 0});
  ExpectColor(Color::yellow(), {1.f, 0.9215686f, 0.01568628f, 1.f});
  ExpectColor(Color::gray(), {0.5f, 0.5f, 0.5f, 1.f});
}

TEST(ColorTest, HsvToRgb) {
  struct Case {
    float h, s, v;
    Color rgb;
  };
  // Hue 1/12 is 30 degrees, halfway from red to yellow, hence green 0.5. For (0.5, 0.5, 0.8) the
  // smallest channel is 0.8 * (1 - 0.5) = 0.4, and cyan keeps the other two at 0.8.
  const Case cases[] = {
      {0.f, 1.f, 1.f, {1, 0, 0}},          {1.f / 3.f, 1.f, 1.f, {0, 1, 0}},
      {2.f / 3.f, 1.f, 1.f, {0, 0, 1}},    {1.f, 1.f, 1.f, {1, 0, 0}},  // hue wraps
      {1.f / 12.f, 1.f, 1.f, {1, 0.5f, 0}}, {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},
      {0.3f, 0.f, 0.25f, {0.25f, 0.25f, 0.25f}}, {0.7f, 1.f, 0.f, {0, 0, 0}},
  };
  for (const Case& c : cases) ExpectColor(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
  // The largest channel is 2 and the smallest 2 * (1 - 0.5) = 1. With true the 2 survives; with
  // false it is cut to 1, leaving white.
  ExpectColor(Color::HSVToRGB(0.f, 0.5f, 2.f, true), {2.f, 1.f, 1.f});
  ExpectColor(Color::HSVToRGB(0.f, 0.5f, 2.f, false), {1.f, 1.f, 1.f});
}

TEST(ColorTest, HsvRoundTrip) {
  const Color colors[] = {{1, 0, 0}, {0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.5f}, {0.5f, 0.5f, 0.5f},
                          {0, 0, 0}, {0.3f, 0.9f, 0.1f}, {1, 1, 1}, {0.05f, 0.02f, 0.9f}};
  for (Color c : colors) {
    // Starting at -1 makes a hue that is never written fail the range check below.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c, h, s, v);
    EXPECT_GE(h, 0.f);
    EXPECT_LT(h, 1.f);
    ExpectColor(Color::HSVToRGB(h, s, v), c);
  }
  float h, s, v;
  Color::RGBToHSV({1.f, 0.5f, 0.f}, h, s, v);
  EXPECT_NEAR(h, 30.f / 360.f, 1e-5f);
  EXPECT_FLOAT_EQ(s, 1.f);
  EXPECT_FLOAT_EQ(v, 1.f);
}

TEST(ColorTest, ArithmeticAndEquality) {
  const Color a(0.2f, 0.4f, 0.6f, 0.8f);
  ExpectColor(a * 2.f, {0.4f, 0.8f, 1.2f, 1.6f});
  ExpectColor(a + a - a, a);
  ExpectColor(a * Color(0.5f, 0.5f, 0.5f, 0.5f), {0.1f, 0.2f, 0.3f, 0.4f});
  ExpectColor(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1.f});
  ExpectColor(Color::Lerp(Color::black(), Color::white(), 4.f), Color::white());
  ExpectColor(Color::LerpUnclamped(Color::black(), Color::white(), 2.f), {2, 2, 2, 1});
  EXPECT_TRUE(Color(0.1f, 0.2f, 0.3f, 0.1f) * 3.f == Color(0.3f, 0.6f, 0.9f, 0.3f));  // tolerant compare
  EXPECT_FALSE(Color(0.1f, 0.2f, 0.3f) == Color(0.1f, 0.2f, 0.31f));
}

TEST(ColorTest, Color32Conversion) {
  const Color32 c(Color(1.f, 0.5f, -1.f, 2.f));
  EXPECT_EQ(c, Color32(255, 128, 0, 255));  // 127.5 goes to the even 128; out of range clamps
  const Color back = Color32(51, 102, 153, 204);
  ExpectColor(back, {0.2f, 0.4f, 0.6f, 0.8f});
  // Halfway is 127.5, which is cut to 127 here, while the conversion from float above rounds the
  // same value to 128.
  EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
            Color32(127, 127, 127, 127));
}

}  // namespace
}  // namespace engine
