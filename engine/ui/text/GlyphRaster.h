#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Font;
enum class FontStyle : std::uint8_t;

// A glyph drawn into an 8-bit coverage bitmap, for a renderer's glyph atlas.
//
// Placement: a glyph quad of a text (engine/ui/text/TextGeometry.h) gives the pen position
// on the baseline (`origin`) and the size in pixels per em it was laid out at. Rasterise at
// that size times the canvas scale, rounded; the bitmap's top-left corner then sits at
// origin + (left, top) / scale, with y up, and spans width x height pixels / scale.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // pixels from the pen to the bitmap's left column
  int top = 0;   // pixels from the baseline up to the bitmap's top row
  std::vector<std::uint8_t> pixels;  // width * height coverage values, rows from the top
};

// Draws glyph `glyphIndex` of `font` in `style` at `pixelSize` pixels per em. Bold uses the
// font's bold file when it has one, else a thickened outline; italic slants the outline.
// False (and an empty bitmap) when the font file is missing or the glyph cannot be drawn;
// a blank glyph (a space) gives true with an empty bitmap.
bool RasterizeGlyph(const Font& font, FontStyle style, std::uint32_t glyphIndex, int pixelSize, GlyphBitmap& out);

}  // namespace engine
