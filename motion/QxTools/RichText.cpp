/*
 * Assembles rich-text tags by joining strings. Some functions return just an opening tag, which
 * stays in force until it is closed or replaced, while those that take a text wrap it and close
 * the tag themselves. The iconed-value functions turn their arguments into strings and share two
 * layout helpers, one for each side.
 */
#include "motion/QxTools/RichText.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace QxTools {

// Alpha is part of the result, so colour and mark tags carry opacity too. A channel of 0.5 becomes
// 127.5, rounds to 128 and prints as 80.
std::string RichText::Hex(engine::Color color) {
  auto channel = [](float c) {
    float v = engine::Mathf::RoundHalfEven(c * 255.f);
    // Clamping has to come before the cast, since converting an out-of-range float to unsigned is
    // undefined. The negated test is what catches NaN, for which every ordered comparison is
    // false.
    if (!(v >= 0.f)) v = 0.f;  // also NaN
    if (v > 255.f) v = 255.f;
    return static_cast<unsigned>(v);
  };
  // Room for eight digits and the terminator; clamped channels never need more than two digits
  // each.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                channel(color.a));
  return buf;
}

// Values other than the three alignments, BackToDefault among them, give the closing tag.
std::string RichText::Align(EAlign alignment) {
  switch (alignment) {
    case EAlign::Left: return "<align=\"left\">";
    case EAlign::Center: return "<align=\"center\">";
    case EAlign::Right: return "<align=\"right\">";
    default: return "</align>";
  }
}

std::string RichText::Color(engine::Color color) { return "<color=#" + Hex(color) + ">"; }
std::string RichText::Color(const std::string& text, engine::Color color) {
  return "<color=#" + Hex(color) + ">" + text + "</color>";
}
// The text goes in unescaped, here and in the other wrappers, so they can be nested and tags
// inside the text stay active.
std::string RichText::Italic(const std::string& text) { return "<i>" + text + "</i>"; }
std::string RichText::Bold(const std::string& text) { return "<b>" + text + "</b>"; }
std::string RichText::Strikethrough(const std::string& text) { return "<s>" + text + "</s>"; }
std::string RichText::Underline(const std::string& text) { return "<u>" + text + "</u>"; }
std::string RichText::Font(const std::string& text, const std::string& fontAssetName) {
  return "<font=\"" + fontAssetName + "\">" + text + "</font>";
}
std::string RichText::Mark(const std::string& text, engine::Color markColor) {
  return "<mark=#" + Hex(markColor) + ">" + text + "</mark>";
}
std::string RichText::Subscript(const std::string& text) { return "<sub>" + text + "</sub>"; }
std::string RichText::Superscript(const std::string& text) { return "<sup>" + text + "</sup>"; }
// The number is already a percentage: 150 means one and a half times the normal size.
std::string RichText::FontSize(int size) { return "<size=" + std::to_string(size) + "%>"; }

// Takes a fraction, unlike the int overload: 1.5 gives 150%. The argument type therefore matters,
// as 2 means 2% while 2.f means 200%.
std::string RichText::FontSize(float percentSize) {
  const float rounded = engine::Mathf::RoundHalfEven(percentSize * 100.f);
  return "<size=" + std::to_string(static_cast<long long>(rounded)) + "%>";
}

std::string RichText::VerticalOffset(float offset) {
  // Hundredths, rounded half to even in single precision, then printed with two digits.
  const long long hundredths = static_cast<long long>(engine::Mathf::RoundHalfEven(offset * 100.f));
  // The sign is handled apart from the digits because integer division drops it for small offsets:
  // -0.25 gives -25 hundredths, whose whole part is 0, yet the output must read -0.25.
  const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
  // Two digits and the terminator; the remainder of a division by 100 always fits.
  char frac[3];
  // Zero padding keeps the place value: 105 hundredths print as 1.05, not 1.5.
  std::snprintf(frac, sizeof frac, "%02lld", magnitude % 100);
  return std::string("<voffset=") + (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + frac + "em>";
}

std::string RichText::GetSpriteIcon(const std::string& name) { return "<sprite name=\"" + name + "\">"; }
std::string RichText::GetSpriteIcon(int index) { return "<sprite index=\"" + std::to_string(index) + "\">"; }

// The icon is enlarged to 150% and the size set back to 100% before the value. The vertical offset
// applies to the value, not the icon, and its tag is still open in the returned string.
std::string RichText::LeftIconed(const std::string& icon, const std::string& value, float verticalOffset) {
  return "<size=150%>" + icon + "<size=100%>" + VerticalOffset(verticalOffset) + " " + value;
}

// The offset is closed before the icon, so the icon sits on the normal baseline. The returned
// string ends with the size set to 100%.
std::string RichText::RightIconed(const std::string& icon, const std::string& value, float verticalOffset) {
  return VerticalOffset(verticalOffset) + value + "</voffset> <size=150%>" + icon + "<size=100%>";
}

// This and the three overloads after it differ only in how the value and the icon are given; the
// layout comes from LeftIconed.
std::string RichText::GetLeftIconedValue(const std::string& value, int iconIndex, float verticalOffset) {
  return LeftIconed(GetSpriteIcon(iconIndex), value, verticalOffset);
}
std::string RichText::GetLeftIconedValue(int value, int iconIndex, float verticalOffset) {
  return LeftIconed(GetSpriteIcon(iconIndex), std::to_string(value), verticalOffset);
}
std::string RichText::GetLeftIconedValue(const std::string& value, const std::string& iconName, float verticalOffset) {
  return LeftIconed(GetSpriteIcon(iconName), value, verticalOffset);
}
std::string RichText::GetLeftIconedValue(int value, const std::string& iconName, float verticalOffset) {
  return LeftIconed(GetSpriteIcon(iconName), std::to_string(value), verticalOffset);
}
// The right-hand overloads follow the same pattern through RightIconed.
std::string RichText::GetRightIconedValue(const std::string& value, int iconIndex, float verticalOffset) {
  return RightIconed(GetSpriteIcon(iconIndex), value, verticalOffset);
}
std::string RichText::GetRightIconedValue(int value, int iconIndex, float verticalOffset) {
  return RightIconed(GetSpriteIcon(iconIndex), std::to_string(value), verticalOffset);
}
std::string RichText::GetRightIconedValue(const std::string& value, const std::string& iconName, float verticalOffset) {
  return RightIconed(GetSpriteIcon(iconName), value, verticalOffset);
}
std::string RichText::GetRightIconedValue(int value, const std::string& iconName, float verticalOffset) {
  return RightIconed(GetSpriteIcon(iconName), std::to_string(value), verticalOffset);
}

}  // namespace QxTools
