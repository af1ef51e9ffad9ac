#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// The state set by the tags around a stretch of text.
struct RichTextStyle {
  Color color;            // meaningful when hasColor; else the text's own colour
  bool hasColor = false;
  float sizeScale = 1.f;  // of the text's font size (<size=150%>)
  float sizeAbsolute = 0.f;  // pixels (<size=24>), used instead when above 0
  float voffsetEm = 0.f;     // <voffset=0.25em>, in ems of the current size
  float voffsetPixels = 0.f; // <voffset=4>
  bool bold = false;
  bool italic = false;

  float Size(float baseSize) const { return sizeAbsolute > 0.f ? sizeAbsolute : baseSize * sizeScale; }
  float VerticalOffset(float size) const { return voffsetEm * size + voffsetPixels; }
};

// Bounds of tag values. A value that is not finite or lies outside them leaves its tag as
// literal text: <size=N%> from 0 to 1000%, <size=N> above 0 up to 1000 pixels,
// <voffset=Nem> within +-10 em, <voffset=N> within +-1000 pixels.
inline constexpr float kRichTextMaxSizePercent = 1000.f;
inline constexpr float kRichTextMaxSizePixels = 1000.f;
inline constexpr float kRichTextMaxVoffsetEm = 10.f;
inline constexpr float kRichTextMaxVoffsetPixels = 1000.f;

// One piece of a parsed rich text.
struct RichTextItem {
  enum class Kind : std::uint8_t { Character, Sprite, LineBreak };
  Kind kind = Kind::Character;
  std::uint32_t style = 0;  // into RichText::styles; as wide as the vector can grow here
  char32_t codepoint = 0;
  int spriteIndex = -1;  // <sprite index="i">; -1 for a sprite picked by name
  int spriteName = -1;   // into RichText::spriteNames
};

struct RichText {
  std::vector<RichTextItem> items;
  std::vector<RichTextStyle> styles;  // styles[0] is the untagged state
  std::vector<std::string> spriteNames;
  void Clear() {
    items.clear();
    styles.clear();
    spriteNames.clear();
  }
};

// Turns a UTF-8 string with tags into items. Understood: <color=#RRGGBB[AA]> </color>,
// <size=N%> <size=N> </size>, <voffset=Nem> <voffset=N> </voffset>, <br> <br/>, <b> </b>,
// <i> </i>, <sprite index="i">, <sprite name="n">; a newline breaks the line too. Anything
// else that looks like a tag (unknown name, bad or out-of-bounds value, no closing '>') stays
// literal text.
// A closing tag with nothing open does nothing.
void ParseRichText(std::string_view text, RichText& out);

}  // namespace engine
