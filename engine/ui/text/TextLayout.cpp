/*
 * Turns parsed rich text into placed glyph and sprite quads in three passes. Measure makes one
 * entry per item, BreakLines groups the entries into lines, and Run stacks the lines, aligns the
 * block in the rect and emits the quads. Each pass reads what the one before left in measured_ and
 * lines_, so their order is fixed. PreferredWidth runs the first two passes on the same buffers
 * and overwrites them.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace engine {

namespace {

// Slack for float rounding, in rect units, so that a line exactly as wide or a block exactly as
// tall as the rect still fits.
constexpr float kFitTolerance = 1e-3f;

// Width over height of the sprite's rect; a rect without height counts as square, which avoids a
// division by zero.
float SpriteAspect(const Sprite& s) { return s.rect.w > 0.f ? s.rect.z / s.rect.w : 1.f; }

bool IsSpace(char32_t c) { return c == U' ' || c == 0x3000; }

}  // namespace

Color RichTextColor(const RichTextStyle& style, Color textColor) {
  if (!style.hasColor) return textColor;
  return Color(style.color.r, style.color.g, style.color.b, style.color.a * textColor.a);
}

// Pushes exactly one entry per item, so an index into measured_ is also an index into text.items.
void TextLayout::Measure(const RichText& text, const TextSettings& s) {
  measured_.clear();
  measured_.reserve(text.items.size());
  FontFace* regular = s.font ? s.font->Face(FontStyle::Normal) : nullptr;
  FontFace* bold = s.font && regular ? s.font->Face(FontStyle::Bold) : nullptr;
  lineGapFactor_ = 1.f;
  // Font metrics are fractions of the font size: ascender 0.8, descender 0.2 and line height 1.2
  // give a factor of 1.2.
  if (regular && regular->ascender() + regular->descender() > 0.f)
    lineGapFactor_ = regular->lineHeight() / (regular->ascender() + regular->descender());

  const FontFace* previousFace = nullptr;
  std::uint32_t previousGlyph = 0;
  for (const RichTextItem& item : text.items) {
    const RichTextStyle& style = text.styles[item.style];
    Measured m;
    m.size = style.Size(s.fontSize);
    m.voffset = style.VerticalOffset(m.size);
    m.textStyle = item.style;
    m.fontStyle = static_cast<FontStyle>((style.bold ? 1 : 0) | (style.italic ? 2 : 0));
    FontFace* face = style.bold ? bold : regular;
    // Without a face the whole font size lies above the baseline, so lines keep a height even
    // though no glyph is drawn.
    m.ascent = face ? face->ascender() * m.size : m.size;
    m.descent = face ? face->descender() * m.size : 0.f;
    switch (item.kind) {
      case RichTextItem::Kind::LineBreak:
        m.lineBreak = true;
        // Kerning applies between neighbouring glyphs of one face; a break or a sprite ends the
        // pair.
        previousFace = nullptr;
        break;
      case RichTextItem::Kind::Sprite: {
        m.character = true;
        // An index wins over a name. An item with neither goes to the index lookup, which reports
        // the miss.
        m.sprite = item.spriteIndex >= 0 || item.spriteName < 0
                       ? TextSpriteAsset::Find(s.spriteAsset, item.spriteIndex)
                       : TextSpriteAsset::Find(s.spriteAsset, text.spriteNames[item.spriteName]);
        // The sprite is as tall as the text around it: at ascent 16 and descent 4, a 2:1 sprite is
        // 40 wide. A missing one takes no width but still counts as a character.
        if (m.sprite) m.advance = (m.ascent + m.descent) * SpriteAspect(*m.sprite);
        previousFace = nullptr;
        break;
      }
      case RichTextItem::Kind::Character: {
        m.character = true;
        m.space = IsSpace(item.codepoint);
        if (!face) break;
        // The address is kept until the quads are made, so the metrics must stay in place while
        // later glyphs are looked up.
        m.glyph = &face->Glyph(item.codepoint);
        m.advance = m.glyph->advance * m.size;
        if (previousFace == face) m.kern = face->Kerning(previousGlyph, m.glyph->index) * m.size;
        previousFace = face;
        previousGlyph = m.glyph->index;
        break;
      }
    }
    measured_.push_back(m);
  }
}

// The first item's kerning is left out, since nothing precedes it on the line. Leading spaces
// count, and a range of spaces alone has width 0.
float TextLayout::WidthOf(int begin, int end) const {
  // Trailing spaces do not count: a line ends where its last visible character does.
  while (end > begin && (measured_[end - 1].space || measured_[end - 1].lineBreak)) --end;
  float w = 0.f;
  for (int k = begin; k < end; ++k) w += (k > begin ? measured_[k].kern : 0.f) + measured_[k].advance;
  return w;
}

void TextLayout::CloseLine(int begin, int end) {
  Line line;
  line.begin = begin;
  line.end = end;
  line.width = WidthOf(begin, end);
  for (int k = begin; k < end; ++k) {
    const Measured& m = measured_[k];
    // A break takes part only in an otherwise empty line, which it alone makes.
    if (m.lineBreak && end - begin > 1) continue;
    // Trailing spaces raise the line's height here although WidthOf leaves them out.
    line.ascent = std::max(line.ascent, m.ascent);
    line.descent = std::max(line.descent, m.descent);
  }
  lines_.push_back(line);
}

// Greedy breaking. With advances of 10 and maxWidth 50, "aaa bbb" overflows at the second b (50 +
// 10): the line closes after the space with width 30, and the first b is carried over as the new
// line's starting width of 10.
void TextLayout::BreakLines(bool wrap, float maxWidth) {
  lines_.clear();
  const int n = static_cast<int>(measured_.size());
  int start = 0;
  float width = 0.f;
  int lastSpace = -1;
  for (int i = 0; i < n; ++i) {
    const Measured& m = measured_[i];
    if (m.lineBreak) {
      CloseLine(start, i + 1);
      start = i + 1;
      width = 0.f;
      lastSpace = -1;
      continue;
    }
    float advance = (i > start ? m.kern : 0.f) + m.advance;
    // A space never causes a wrap; it may hang over the edge. Requiring i > start leaves at least
    // one item on each line, so an item wider than the rect cannot stall the loop.
    if (wrap && !m.space && i > start && width + advance > maxWidth + kFitTolerance) {
      // The space stays at the end of the closed line. With no space on the line, the word is cut
      // before item i.
      const int end = lastSpace >= start ? lastSpace + 1 : i;
      CloseLine(start, end);
      start = end;
      width = 0.f;
      lastSpace = -1;
      for (int k = start; k < i; ++k) {
        width += (k > start ? measured_[k].kern : 0.f) + measured_[k].advance;
        if (measured_[k].space) lastSpace = k;
      }
      // Item i may now be the first on its line, and then its kerning drops out.
      advance = (i > start ? m.kern : 0.f) + m.advance;
    }
    width += advance;
    if (m.space) lastSpace = i;
  }
  // The text after the last break, and the empty line a final break opens.
  if (start < n || (n > 0 && measured_[n - 1].lineBreak)) {
    if (start < n) {
      CloseLine(start, n);
    } else {
      // "a" plus a break gives two lines, the second with no items; it borrows the break's ascent
      // and descent so that it has a height.
      Line empty;
      empty.begin = empty.end = n;
      empty.ascent = measured_[n - 1].ascent;
      empty.descent = measured_[n - 1].descent;
      lines_.push_back(empty);
    }
  }
}

float TextLayout::PreferredWidth(const RichText& text, const TextSettings& settings) {
  Measure(text, settings);
  BreakLines(false, 0.f);
  float widest = 0.f;
  for (const Line& l : lines_) widest = std::max(widest, l.width);
  return widest;
}

void TextLayout::Run(const RichText& text, const TextSettings& s, TextGeometry& out) {
  out.Clear();
  ++out.version;
  Measure(text, s);
  // A rect without width turns wrapping off; otherwise nearly every item would land on a line of
  // its own.
  const bool wrap = s.bounded && s.horizontalOverflow == HorizontalWrapMode::Wrap && s.rect.width > 0.f;
  BreakLines(wrap, s.rect.width);
  if (lines_.empty()) return;

  // Baselines from the top of the block: each step spans the previous line's descent and
  // this line's ascent, widened by the font's line gap and the line spacing.
  const float spacing = lineGapFactor_ * s.lineSpacing;
  std::vector<float>& tops = stepScratch_;
  tops.clear();
  // The first line adds only its ascent, unscaled. With ascent 16, descent 4 and spacing 1.2, the
  // next baseline lies 24 lower.
  float depth = lines_[0].ascent;  // baseline of the current line below the block's top
  float height = 0.f;
  int shown = 0;
  const auto fits = [&](float h) { return !s.bounded || s.verticalOverflow == VerticalWrapMode::Overflow ||
                                          h <= s.rect.height + kFitTolerance; };
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) depth += (lines_[i - 1].descent + lines_[i].ascent) * spacing;
    tops.push_back(depth);
    const float bottom = depth + lines_[i].descent;
    // Lines show up to the first that does not fit; none after it can. In a rect 50 high, bottoms
    // at 20, 44 and 68 show two lines, and height becomes 44.
    if (shown == static_cast<int>(i) && fits(bottom)) {
      ++shown;
      height = bottom;
    }
    float w = lines_[i].width;
    out.size.x = std::max(out.size.x, w);
  }
  // The reported size covers all lines, truncated ones included, while alignment uses the height
  // of the shown lines.
  out.size.y = depth + lines_.back().descent;

  // Relies on TextAnchor being numbered row by row from the upper left: 5 gives column 2, row 1,
  // the right edge at middle height.
  const int column = static_cast<int>(s.alignment) % 3;
  const int row = static_cast<int>(s.alignment) / 3;
  const Rect& r = s.rect;
  // The y axis points up, so baselines are subtracted from the block's top.
  float blockTop = r.yMax();
  if (row == 1) blockTop = r.center().y + height * 0.5f;
  else if (row == 2) blockTop = r.yMin() + height;

  int character = 0;
  for (int li = 0; li < shown; ++li) {
    const Line& line = lines_[li];
    TextLine info;
    info.baseline = blockTop - tops[li];
    info.width = line.width;
    info.x = column == 0 ? r.xMin() : column == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
    info.ascent = line.ascent;
    info.descent = line.descent;
    info.firstCharacter = character;
    float pen = info.x;
    for (int k = line.begin; k < line.end; ++k) {
      const Measured& m = measured_[k];
      if (!m.character) continue;
      // Must follow the same kerning rule as WidthOf, or centred and right-aligned lines would
      // drift from their measured width.
      if (k > line.begin) pen += m.kern;
      // Characters past the limit are not drawn but still move the pen and count, so the text does
      // not shift as the limit rises.
      const bool visible = character < s.maxVisibleCharacters;
      const float baseline = info.baseline + m.voffset;
      if (visible && m.sprite) {
        SpriteQuad q;
        q.sprite = m.sprite;
        q.rect = Rect(pen, baseline - m.descent, m.advance, m.ascent + m.descent);
        // Sprites take only the text's alpha; colour tags and the text's own colour do not tint
        // them.
        q.color = Color(1.f, 1.f, 1.f, s.color.a);
        q.characterIndex = character;
        out.sprites.push_back(q);
      } else if (visible && m.glyph && !m.space && m.glyph->index != 0 && m.glyph->width > 0.f &&
                 m.glyph->height > 0.f) {
        // Spaces, glyph index 0 and glyphs without area make no quad, yet the pen still moves past
        // them.
        const GlyphMetrics& g = *m.glyph;
        GlyphQuad q;
        q.font = s.font;
        q.glyphIndex = g.index;
        q.style = m.fontStyle;
        q.textStyle = m.textStyle;
        q.fontSize = m.size;
        q.origin = Vector2(pen, baseline);
        // top is measured up from the baseline: at size 20, top 0.7 and height 0.9 put the lower
        // edge 4 below it.
        q.rect = Rect(pen + g.left * m.size, baseline + (g.top - g.height) * m.size, g.width * m.size, g.height * m.size);
        q.color = RichTextColor(text.styles[m.textStyle], s.color);
        q.characterIndex = character;
        out.glyphs.push_back(q);
      }
      pen += m.advance;
      ++character;
    }
    info.characterCount = character - info.firstCharacter;
    out.lines.push_back(info);
  }
  out.characterCount = character;
}

}  // namespace engine
