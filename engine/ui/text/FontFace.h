#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/text/GlyphRaster.h"

namespace engine {

// Layout metrics of one glyph, in ems (font units divided by units per em), so one table
// serves every size: multiply by the size in pixels.
struct GlyphMetrics {
  std::uint32_t index = 0;  // 0: the font has no glyph for the character
  float advance = 0.f;
  float left = 0.f;    // from the pen to the glyph box's left edge
  float top = 0.f;     // from the baseline up to the box's top edge
  float width = 0.f;
  float height = 0.f;
};

// One TrueType file opened with FreeType: per-em metrics, cached glyph metrics and kerning
// pairs, and rasterisation at a pixel size.
class FontFace {
 public:
  // The face in `path`, or none with `error` saying why.
  static std::unique_ptr<FontFace> Open(const std::string& path, std::string& error);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  float ascender() const { return ascender_; }
  float descender() const { return descender_; }  // below the baseline, positive
  float lineHeight() const { return lineHeight_; }  // baseline to baseline
  bool hasKerning() const { return hasKerning_; }

  const GlyphMetrics& Glyph(char32_t codepoint);
  // Horizontal adjustment between two glyph indexes, in ems.
  float Kerning(std::uint32_t left, std::uint32_t right);
  // Synthetic styles stand in when the font has no file of its own for them.
  bool Rasterize(std::uint32_t glyphIndex, int pixelSize, bool emboldenOutline, bool slant, GlyphBitmap& out);

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl);
  GlyphMetrics LoadGlyph(char32_t codepoint);

  std::unique_ptr<Impl> impl_;
  float ascender_ = 0.f, descender_ = 0.f, lineHeight_ = 0.f;
  bool hasKerning_ = false;
};

}  // namespace engine
