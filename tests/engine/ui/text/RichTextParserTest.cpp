/*
 * Feeds markup to ParseRichText and checks the flat list of items it produces. Each item is a
 * character, sprite or line break, and refers by index to a style in the same result. Shown turns
 * the items back into text, so a tag that was rejected is visible as literal characters and an
 * accepted one disappears. The other tests look up the styles, including at their numeric limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/ColorUtility.h"
#include "engine/ui/text/RichTextParser.h"

namespace {

using engine::RichText;
using engine::RichTextItem;

// The items as text again: characters as UTF-8 (ASCII here), sprites as [s], breaks as |.
std::string Shown(const RichText& rt) {
  std::string out;
  for (const RichTextItem& item : rt.items) {
    if (item.kind == RichTextItem::Kind::LineBreak) out += '|';
    else if (item.kind == RichTextItem::Kind::Sprite) out += "[s]";
    else out += static_cast<char>(item.codepoint);
  }
  return out;
}

TEST(RichTextParserTest, UnknownMalformedAndUnclosedTagsStayLiteral) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"<foo>bar", "<foo>bar"},
      {"a<color=#FF0000", "a<color=#FF0000"},
      {"a<color=nope>b", "a<color=nope>b"},
      {"1 < 2 <b>ok</b>", "1 < 2 ok"},
      {"<size=abc%>x", "<size=abc%>x"},
      {"<sprite>x", "<sprite>x"},
      {"<>", "<>"},
      {"</nothing>z", "</nothing>z"},
      {"x</color></size>y", "xy"},  // closing what is not open does nothing
      {"a<br>b<br/>c\nd", "a|b|c|d"},
      {"<sprite index=\"2\"> <sprite name=\"metal\">", "[s] [s]"},
  };
  for (const Case& c : cases) {
    RichText rt;
    engine::ParseRichText(c.text, rt);
    EXPECT_EQ(Shown(rt), c.shown) << c.text;
  }
}

// Closing a tag undoes only that property, even when tags overlap: the colour here closes while
// the bold opened inside it is still open. Items 0 to 6 are r, R, B, b, v, a and i.
TEST(RichTextParserTest, TagsSetAndRestoreTheirOwnPartOfTheStyle) {
  RichText rt;
  engine::ParseRichText(
      "<color=#FF000080>r<size=150%>R<b>B</color>b</b></size><voffset=0.25em>v</voffset><size=15.75>a<i>i", rt);
  ASSERT_EQ(Shown(rt), "rRBbvai");
  const auto style = [&](int k) { return rt.styles[rt.items[k].style]; };
  EXPECT_TRUE(style(0).hasColor);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_FLOAT_EQ(style(0).color.a, 128.f / 255.f);
  // A percentage is taken of the size passed in: 150% of 20 is 30.
  EXPECT_FLOAT_EQ(style(1).Size(20.f), 30.f);
  EXPECT_TRUE(style(2).bold && style(2).hasColor);
  EXPECT_TRUE(style(3).bold);
  EXPECT_FALSE(style(3).hasColor);  // the colour closed, the bold and size stay
  EXPECT_FLOAT_EQ(style(3).Size(20.f), 30.f);
  EXPECT_FLOAT_EQ(style(4).Size(20.f), 20.f);
  // Offsets in em scale with the font size: 0.25 of 20 is 5.
  EXPECT_FLOAT_EQ(style(4).VerticalOffset(20.f), 5.f);
  EXPECT_FLOAT_EQ(style(5).VerticalOffset(20.f), 0.f);
  // A size without a percent sign is absolute, so the 20 passed in plays no part.
  EXPECT_FLOAT_EQ(style(5).Size(20.f), 15.75f);
  EXPECT_TRUE(style(6).italic);
  EXPECT_EQ(rt.items[6].codepoint, U'i');
}

// Sizes and offsets that are not finite or beyond the bounds stay literal; the bounds hold.
TEST(RichTextParserTest, SizeAndOffsetValuesMustBeFiniteAndWithinBounds) {
  // The limits themselves are accepted: 1000 for a size, 1000% for a relative one, 10em and 1000
  // for an offset. At 20 px, 1000% gives 200 and -10em gives -200.
  struct Case {
    const char* tag;
    bool applied;
    float size;     // of a 20 px text
    float voffset;  // pixels, at that size
  } cases[] = {
      {"<size=inf>", false, 20.f, 0.f},       {"<size=-inf>", false, 20.f, 0.f},
      {"<size=nan>", false, 20.f, 0.f},       {"<size=nan%>", false, 20.f, 0.f},
      {"<size=inf%>", false, 20.f, 0.f},      {"<size=1e38>", false, 20.f, 0.f},
      {"<size=1e38%>", false, 20.f, 0.f},     {"<size=1000.5>", false, 20.f, 0.f},
      {"<size=1000.5%>", false, 20.f, 0.f},   {"<size=1000>", true, 1000.f, 0.f},
      {"<size=1000%>", true, 200.f, 0.f},     {"<size=0%>", true, 0.f, 0.f},
      {"<voffset=nan>", false, 20.f, 0.f},    {"<voffset=nanem>", false, 20.f, 0.f},
      {"<voffset=-inf>", false, 20.f, 0.f},   {"<voffset=1e30em>", false, 20.f, 0.f},
      {"<voffset=10.5em>", false, 20.f, 0.f}, {"<voffset=1001px>", false, 20.f, 0.f},
      {"<voffset=-10em>", true, 20.f, -200.f}, {"<voffset=1000>", true, 20.f, 1000.f},
  };
  for (const Case& c : cases) {
    RichText rt;
    engine::ParseRichText(std::string(c.tag) + "x", rt);
    EXPECT_EQ(Shown(rt), c.applied ? "x" : std::string(c.tag) + "x") << c.tag;
    // The last item is the "x" whether or not the tag was accepted, so a rejected tag must leave
    // it with the default size and offset.
    const engine::RichTextStyle& style = rt.styles[rt.items.back().style];
    EXPECT_FLOAT_EQ(style.Size(20.f), c.size) << c.tag;
    EXPECT_FLOAT_EQ(style.VerticalOffset(style.Size(20.f)), c.voffset) << c.tag;
  }
}

// Past 65,536 styles each character still carries its own colour, not an earlier one's.
TEST(RichTextParserTest, StyleIndexesDoNotWrapOnLongTexts) {
  // More than a 16-bit index can count, with one colour tag for each character.
  constexpr int kStyles = 70000;
  std::string text;
  // Spreads k over the three channels in base 256, so each k has its own colour: 65537 gives red
  // 1, green 0 and blue 1.
  const auto hex = [](int k) {
    return engine::ColorUtility::ToHtmlStringRGB(engine::Color(static_cast<float>(k % 256) / 255.f,
                                                               static_cast<float>((k / 256) % 256) / 255.f,
                                                               static_cast<float>(k / 65536) / 255.f));
  };
  for (int k = 0; k < kStyles; ++k) text += "<color=#" + hex(k) + ">a</color>";
  RichText rt;
  engine::ParseRichText(text, rt);
  ASSERT_EQ(rt.items.size(), static_cast<std::size_t>(kStyles));
  // The samples lie on both sides of 65536, where a 16-bit index would start again from 0, and at
  // the end of the text.
  for (int k : {0, 65535, 65536, 65537, kStyles - 1}) {
    const engine::RichTextStyle& style = rt.styles.at(rt.items[static_cast<std::size_t>(k)].style);
    EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGB(style.color), hex(k)) << k;
  }
}

TEST(RichTextParserTest, SpritesByIndexAndNameAndUtf8) {
  RichText rt;
  // After the sprites come a two-byte character, a three-byte one and a byte that is never valid
  // in UTF-8. The last becomes U+FFFD instead of being dropped.
  engine::ParseRichText("<sprite index=\"3\"><sprite name=\"metal\">\xC3\xA9\xE2\x82\xAC\xFF", rt);
  ASSERT_EQ(rt.items.size(), 5u);
  EXPECT_EQ(rt.items[0].spriteIndex, 3);
  // The item holds a position in spriteNames, not the name.
  ASSERT_EQ(rt.items[1].spriteName, 0);
  EXPECT_EQ(rt.spriteNames[0], "metal");
  EXPECT_EQ(rt.items[2].codepoint, U'\u00E9');
  EXPECT_EQ(rt.items[3].codepoint, U'\u20AC');
  EXPECT_EQ(rt.items[4].codepoint, U'\uFFFD');
}

}  // namespace
