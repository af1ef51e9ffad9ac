#pragma once
#include <vector>

#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextGeometry.h"
#include "engine/ui/text/TextSettings.h"

namespace engine {

class FontFace;
struct GlyphMetrics;

// The colour a glyph of `style` takes in a text of colour `textColor`: a colour tag replaces
// the text's colour, keeping its alpha as a factor so fades still apply.
Color RichTextColor(const RichTextStyle& style, Color textColor);

// Lays a parsed text out from font metrics: line breaks, alignment, glyph and sprite quads.
// Keeps its working buffers between runs, so a text that is laid out again allocates nothing.
class TextLayout {
 public:
  void Run(const RichText& text, const TextSettings& settings, TextGeometry& out);
  // Width of the widest line when nothing wraps.
  float PreferredWidth(const RichText& text, const TextSettings& settings);

 private:
  struct Measured {
    float advance = 0.f;
    float kern = 0.f;  // before this item, when it follows another on its line
    float ascent = 0.f;
    float descent = 0.f;
    float size = 0.f;
    float voffset = 0.f;
    const GlyphMetrics* glyph = nullptr;
    const Sprite* sprite = nullptr;
    FontStyle fontStyle = FontStyle::Normal;
    std::uint32_t textStyle = 0;
    bool space = false;
    bool lineBreak = false;
    bool character = false;  // counts as a shown character (glyphs, spaces, sprites)
  };
  struct Line {
    int begin = 0, end = 0;  // items, the ending line break included
    float width = 0.f, ascent = 0.f, descent = 0.f;
  };

  void Measure(const RichText& text, const TextSettings& settings);
  void BreakLines(bool wrap, float maxWidth);
  void CloseLine(int begin, int end);
  float WidthOf(int begin, int end) const;

  std::vector<Measured> measured_;
  std::vector<Line> lines_;
  std::vector<float> stepScratch_;
  float lineGapFactor_ = 1.f;
};

}  // namespace engine
