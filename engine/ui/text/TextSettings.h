#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;
class TextSpriteAsset;

// Wrap: lines break at spaces (inside a word when one word is wider than the rect).
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
// Truncate: lines that do not fit the rect's height are not shown.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// Everything a layout reads besides the parsed text.
struct TextSettings {
  const Font* font = nullptr;  // none: no glyphs, lines as tall as the font size
  const TextSpriteAsset* spriteAsset = nullptr;
  float fontSize = 14.f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.f;  // times the font's line height
  int maxVisibleCharacters = 99999;
  Color color = Color::white();
  Rect rect;
  bool bounded = false;  // false: no rect to wrap or truncate in (a text without a RectTransform)
};

}  // namespace engine
