/*
 * Declares static helpers that return tag strings and keep no state. Callers join the results into
 * one text, pairing the functions that only open a tag with the matching closing one. Overloads
 * accept values as text or int and sprites by name or index.
 */
#pragma once
#include <string>

#include "engine/math/Color.h"

namespace QxTools {

// Builders of the rich-text tags the text renderer understands.
class RichText {
 public:
  // BackToDefault is not an alignment of its own: it makes Align return the closing tag.
  enum class EAlign : int { Left = 0, Center = 1, Right = 2, BackToDefault = 3 };

  static std::string Align(EAlign alignment);
  // Opens a colour without closing it; follow the coloured text with BackToDefaultColor.
  static std::string Color(engine::Color color);
  // Closes the colour itself, so it needs no BackToDefaultColor after it.
  static std::string Color(const std::string& text, engine::Color color);
  static std::string BackToDefaultColor() { return "</color>"; }
  static std::string Italic(const std::string& text);
  static std::string Bold(const std::string& text);
  static std::string Strikethrough(const std::string& text);
  static std::string Underline(const std::string& text);
  static std::string Font(const std::string& text, const std::string& fontAssetName);
  static std::string Mark(const std::string& text, engine::Color markColor);
  static std::string Subscript(const std::string& text);
  static std::string Superscript(const std::string& text);
  // Whole percent, where 100 is normal size; there is no closing counterpart, so pass 100 to go
  // back.
  static std::string FontSize(int size);
  // Fraction of the normal size, where 1 is normal, rounded to a whole percent.
  static std::string FontSize(float percentSize);
  // Offset in em with two decimals, negative values included; it lasts until EndVerticalOffset.
  static std::string VerticalOffset(float offset);
  static std::string EndVerticalOffset() { return "</voffset>"; }
  static std::string GetSpriteIcon(const std::string& name);
  static std::string GetSpriteIcon(int index);

  // Icon first, then a space and the value. The offset is in em and moves the value, not the icon.
  static std::string GetLeftIconedValue(const std::string& value, int iconIndex, float verticalOffset = 0.25f);
  static std::string GetLeftIconedValue(int value, int iconIndex, float verticalOffset = 0.25f);
  static std::string GetLeftIconedValue(const std::string& value, const std::string& iconName,
                                        float verticalOffset = 0.25f);
  static std::string GetLeftIconedValue(int value, const std::string& iconName, float verticalOffset = 0.25f);
  // Value first, then a space and the icon, with the offset already closed.
  static std::string GetRightIconedValue(const std::string& value, int iconIndex, float verticalOffset = 0.25f);
  static std::string GetRightIconedValue(int value, int iconIndex, float verticalOffset = 0.25f);
  static std::string GetRightIconedValue(const std::string& value, const std::string& iconName,
                                         float verticalOffset = 0.25f);
  static std::string GetRightIconedValue(int value, const std::string& iconName, float verticalOffset = 0.25f);

  // RRGGBBAA in upper-case hexadecimal, each channel rounded half to even and clamped.
  static std::string Hex(engine::Color color);

 private:
  // The string overloads take `const char*` too, never the int ones.
  static std::string LeftIconed(const std::string& icon, const std::string& value, float verticalOffset);
  static std::string RightIconed(const std::string& icon, const std::string& value, float verticalOffset);
};

}  // namespace QxTools
