/*
 * Compares the text that the rich text builders return with the exact tags expected. It needs no
 * engine: the calls run while the table is being filled, and one loop then compares the pairs.
 * Spaces, quotes, letter case and the number of decimals all count.
 */
#include "motion/QxTools/RichText.h"

#include <gtest/gtest.h>

namespace {

using QxTools::RichText;
using A = RichText::EAlign;

// Alignment values outside the enum give the closing tag. Colour channels are clamped, so 2
// becomes FF and -1 becomes 00. An integer font size is already a percentage (120 gives 120%),
// while a float is a factor (1.5 gives 150%). Halves go to the even neighbour: 0.125 is 12.5 and
// gives 12%, 0.375 is 37.5 and gives 38%.
TEST(RichTextTest, BuildersCharacterForCharacter) {
  struct Case {
    // Both sides are held as std::string, so the comparison is by content and a mismatch prints
    // both texts.
    std::string got, want;
  } cases[] = {
      {RichText::Align(A::Left), "<align=\"left\">"},
      {RichText::Align(A::Center), "<align=\"center\">"},
      {RichText::Align(A::Right), "<align=\"right\">"},
      {RichText::Align(A::BackToDefault), "</align>"},
      {RichText::Align(static_cast<A>(4)), "</align>"},
      {RichText::Align(static_cast<A>(-1)), "</align>"},
      {RichText::Color(engine::Color::red()), "<color=#FF0000FF>"},
      // 127.5 and 126.5 are exact halves in single precision: both go to the even neighbour.
      {RichText::Color("hi", engine::Color(0.5f, 0.496078432f, 2.f, -1.f)), "<color=#807EFF00>hi</color>"},
      {RichText::BackToDefaultColor(), "</color>"},
      {RichText::Italic("a"), "<i>a</i>"},
      {RichText::Bold("a"), "<b>a</b>"},
      {RichText::Strikethrough("a"), "<s>a</s>"},
      {RichText::Underline("a"), "<u>a</u>"},
      {RichText::Font("a", "Bangers SDF"), "<font=\"Bangers SDF\">a</font>"},
      {RichText::Mark("a", engine::Color(0, 0, 0, 0.5f)), "<mark=#00000080>a</mark>"},
      {RichText::Subscript("2"), "<sub>2</sub>"},
      {RichText::Superscript("2"), "<sup>2</sup>"},
      {RichText::FontSize(120), "<size=120%>"},
      {RichText::FontSize(1.5f), "<size=150%>"},
      {RichText::FontSize(0.125f), "<size=12%>"},
      {RichText::FontSize(0.375f), "<size=38%>"},
      {RichText::VerticalOffset(0.25f), "<voffset=0.25em>"},
      {RichText::VerticalOffset(0.05f), "<voffset=0.05em>"},
      {RichText::VerticalOffset(1.5f), "<voffset=1.50em>"},
      {RichText::VerticalOffset(-0.25f), "<voffset=-0.25em>"},
      {RichText::VerticalOffset(0.999f), "<voffset=1.00em>"},
      {RichText::VerticalOffset(0.f), "<voffset=0.00em>"},
      {RichText::VerticalOffset(0.125f), "<voffset=0.12em>"},
      {RichText::EndVerticalOffset(), "</voffset>"},
      {RichText::GetSpriteIcon("metal"), "<sprite name=\"metal\">"},
      {RichText::GetSpriteIcon(3), "<sprite index=\"3\">"},
      {RichText::GetRightIconedValue("+12", 0, 0.25f),
       "<voffset=0.25em>+12</voffset> <size=150%><sprite index=\"0\"><size=100%>"},
      {RichText::GetRightIconedValue(30, 0), "<voffset=0.25em>30</voffset> <size=150%><sprite index=\"0\"><size=100%>"},
      {RichText::GetRightIconedValue(-4, "coin", 0.5f),
       "<voffset=0.50em>-4</voffset> <size=150%><sprite name=\"coin\"><size=100%>"},
      {RichText::GetRightIconedValue("x", "coin"), "<voffset=0.25em>x</voffset> <size=150%><sprite name=\"coin\"><size=100%>"},
      {RichText::GetLeftIconedValue(5, 2), "<size=150%><sprite index=\"2\"><size=100%><voffset=0.25em> 5"},
      {RichText::GetLeftIconedValue("v", 1, 0.f), "<size=150%><sprite index=\"1\"><size=100%><voffset=0.00em> v"},
      {RichText::GetLeftIconedValue("v", "gem"), "<size=150%><sprite name=\"gem\"><size=100%><voffset=0.25em> v"},
      {RichText::GetLeftIconedValue(7, "gem", 1.f), "<size=150%><sprite name=\"gem\"><size=100%><voffset=1.00em> 7"},
  };
  // The right-iconed form closes its vertical offset before the icon, whereas the left-iconed form
  // leaves it open after the value, so text appended to the latter stays shifted until
  // EndVerticalOffset() is added.
  for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
