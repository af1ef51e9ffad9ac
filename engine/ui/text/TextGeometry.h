#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/ui/text/Font.h"

namespace engine {

class Sprite;

// What a renderer draws for one laid-out text. Positions are in the text's RectTransform
// local space (the pivot at the origin, y up), in the same units as its rect.

// One glyph: rasterise `glyphIndex` of `font` in `style` (engine/ui/text/GlyphRaster.h).
struct GlyphQuad {
  const Font* font = nullptr;
  std::uint32_t glyphIndex = 0;
  FontStyle style = FontStyle::Normal;
  std::uint32_t textStyle = 0;  // the rich-text state it was drawn in (recolouring)
  float fontSize = 0.f;         // pixels per em it was laid out at
  Vector2 origin{0.f};          // pen position on the baseline
  Rect rect;                    // glyph box from the font's design metrics
  Color color;
  int characterIndex = 0;       // among the shown characters, spaces and sprites included
};

// One inline icon, sized to the line: as tall as the font's ascender plus descender at the
// current size, as wide as the sprite's aspect makes it, its bottom on the descender line.
struct SpriteQuad {
  const Sprite* sprite = nullptr;
  Rect rect;
  Color color;  // white, with the text's alpha
  int characterIndex = 0;
};

struct TextLine {
  float baseline = 0.f;
  float x = 0.f;        // left end after alignment
  float width = 0.f;    // without trailing spaces
  float ascent = 0.f;
  float descent = 0.f;  // below the baseline, positive
  int firstCharacter = 0;
  int characterCount = 0;
};

struct TextGeometry {
  std::vector<GlyphQuad> glyphs;
  std::vector<SpriteQuad> sprites;
  std::vector<TextLine> lines;  // the lines shown (a truncating text drops those that do not fit)
  Vector2 size{0.f};            // widest shown line and the height of all lines, before truncation
  int characterCount = 0;       // shown characters before maxVisibleCharacters
  std::uint32_t version = 0;    // changes whenever the geometry does

  void Clear() {
    glyphs.clear();
    sprites.clear();
    lines.clear();
    size = Vector2(0.f);
    characterCount = 0;
  }
};

}  // namespace engine
