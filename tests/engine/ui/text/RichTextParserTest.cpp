#include <gtest/gtest.h>

#include <string>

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

TEST(RichTextParserTest, TagsSetAndRestoreTheirOwnPartOfTheStyle) {
  RichText rt;
  engine::ParseRichText(
      "<color=#FF000080>r<size=150%>R<b>B</color>b</b></size><voffset=0.25em>v</voffset><size=15.75>a<i>i", rt);
  ASSERT_EQ(Shown(rt), "rRBbvai");
  const auto style = [&](int k) { return rt.styles[rt.items[k].style]; };
  EXPECT_TRUE(style(0).hasColor);
  EXPECT_FLOAT_EQ(style(0).color.a, 128.f / 255.f);
  EXPECT_FLOAT_EQ(style(1).Size(20.f), 30.f);
  EXPECT_TRUE(style(2).bold && style(2).hasColor);
  EXPECT_TRUE(style(3).bold);
  EXPECT_FALSE(style(3).hasColor);  // the colour closed, the bold and size stay
  EXPECT_FLOAT_EQ(style(3).Size(20.f), 30.f);
  EXPECT_FLOAT_EQ(style(4).Size(20.f), 20.f);
  EXPECT_FLOAT_EQ(style(4).VerticalOffset(20.f), 5.f);
  EXPECT_FLOAT_EQ(style(5).VerticalOffset(20.f), 0.f);
  EXPECT_FLOAT_EQ(style(5).Size(20.f), 15.75f);
  EXPECT_TRUE(style(6).italic);
  EXPECT_EQ(rt.items[6].codepoint, U'i');
}

TEST(RichTextParserTest, SpritesByIndexAndNameAndUtf8) {
  RichText rt;
  engine::ParseRichText("<sprite index=\"3\"><sprite name=\"metal\">\xC3\xA9\xE2\x82\xAC\xFF", rt);
  ASSERT_EQ(rt.items.size(), 5u);
  EXPECT_EQ(rt.items[0].spriteIndex, 3);
  ASSERT_EQ(rt.items[1].spriteName, 0);
  EXPECT_EQ(rt.spriteNames[0], "metal");
  EXPECT_EQ(rt.items[2].codepoint, U'\u00E9');
  EXPECT_EQ(rt.items[3].codepoint, U'\u20AC');
  EXPECT_EQ(rt.items[4].codepoint, U'\uFFFD');
}

}  // namespace
