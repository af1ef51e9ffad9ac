/*
 * Checks the text form of colours in both directions: writing hex digits, and parsing hex or named
 * colours. Parsing is tried through an output parameter with a success flag and through an
 * optional result, and the last check feeds written text back into the parser.
 */
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(ColorUtilityTest, WritesUpperCaseHex) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.f, 136.f / 255.f, 0.f)), "FF8800");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.f, 136.f / 255.f, 0.f, 0.5f)), "FF880080");
  // Channels clamp before they become bytes, and 0.0001 * 255 is about 0.03, which rounds to 00.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2.f, -1.f, 0.0001f)), "FF0000");
}

TEST(ColorUtilityTest, ParsesHtmlColours) {
  struct Case {
    const char* text;
    bool ok;
    int r, g, b, a;
  };
  // Short forms repeat each digit, so F becomes FF (255) and 8 becomes 88 (136). Four digits
  // include alpha: #FF88 is red 255, green 255, blue 136, alpha 136.
  const Case cases[] = {
      {"#FF8800", true, 255, 136, 0, 255},   {"#ff880080", true, 255, 136, 0, 128},
      {"#F80", true, 255, 136, 0, 255},      {"#F808", true, 255, 136, 0, 136},
      {"red", true, 255, 0, 0, 255},         {"Orange", true, 255, 165, 0, 255},
      {"FF8800", false, 0, 0, 0, 0},         {"#GG0000", false, 0, 0, 0, 0},
      {"#FF88", true, 255, 255, 136, 136},   {"#FF880", false, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0},               {"#", false, 0, 0, 0, 0},
      {"notacolour", false, 0, 0, 0, 0},
      // Longer than any colour: refused without reading past the eight digits.
      {"#FF8800801", false, 0, 0, 0, 0},     {"#FF880080FF880080", false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Color out(0.1f, 0.1f, 0.1f, 0.1f);
    ASSERT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_FLOAT_EQ(out.r, 0.1f) << "left untouched: " << c.text;
      continue;
    }
    EXPECT_NEAR(out.r * 255.f, c.r, 1e-3f) << c.text;
    EXPECT_NEAR(out.g * 255.f, c.g, 1e-3f) << c.text;
    EXPECT_NEAR(out.b * 255.f, c.b, 1e-3f) << c.text;
    EXPECT_NEAR(out.a * 255.f, c.a, 1e-3f) << c.text;
  }
  const std::string huge = "#" + std::string(4096, 'F');
  EXPECT_FALSE(ColorUtility::ParseHtmlString(huge).has_value());
  const Color back = *ColorUtility::ParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(
                                                              Color(0.2f, 0.4f, 0.6f, 0.8f)));
  // These channels are exactly 51, 102, 153 and 204 out of 255, so the trip through bytes loses
  // nothing.
  EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

}  // namespace
}  // namespace engine
