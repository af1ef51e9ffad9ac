/*
 * Turns a string into laid-out quads and sizes through caches that the const queries refresh.
 * Setters only store; a query first parses the text if it changed, then compares the current
 * inputs with those its cached result was made from. Geometry and preferred width have separate
 * caches, and a new parse drops both.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

GM_REGISTER(Text, "Text") {
  t.Field("text", &Text::text_);
  t.Field("font", &Text::font_);
  t.Field("fontSize", &Text::fontSize_);
  t.Field("spriteAsset", &Text::spriteAsset_);
  t.Field("alignment", &Text::alignment_);
  t.Field("horizontalOverflow", &Text::horizontalOverflow_);
  t.Field("verticalOverflow", &Text::verticalOverflow_);
  t.Field("lineSpacing", &Text::lineSpacing_);
  t.Field("maxVisibleCharacters", &Text::maxVisibleCharacters_);
}

const Font* Text::DrawingFont() const {
  if (const Font* f = font_.get()) return f;
  // Looked up once: queries run every frame.
  if (!defaultFontLooked_) {
    defaultFont_ = Font::Default();
    defaultFontLooked_ = true;
  }
  return defaultFont_.get();
}

// Serves as the cache key; colour is left out, so a change of colour alone forces no new layout.
Text::Inputs Text::CurrentInputs() const {
  Inputs in;
  in.font = DrawingFont();
  in.spriteAsset = spriteAsset_.get();
  in.fontSize = fontSize_;
  in.alignment = alignment_;
  in.horizontalOverflow = horizontalOverflow_;
  in.verticalOverflow = verticalOverflow_;
  in.lineSpacing = lineSpacing_;
  in.maxVisibleCharacters = maxVisibleCharacters_;
  if (const auto* rt = dynamic_cast<const RectTransform*>(transform())) {
    in.rect = rt->rect();
    in.bounded = true;
  }
  return in;
}

TextSettings Text::SettingsFor(const Inputs& in) const {
  TextSettings s;
  s.font = in.font;
  s.spriteAsset = in.spriteAsset;
  s.fontSize = in.fontSize;
  s.alignment = in.alignment;
  s.horizontalOverflow = in.horizontalOverflow;
  s.verticalOverflow = in.verticalOverflow;
  s.lineSpacing = in.lineSpacing;
  s.maxVisibleCharacters = in.maxVisibleCharacters;
  s.color = color();
  s.rect = in.rect;
  s.bounded = in.bounded;
  return s;
}

void Text::ParseIfChanged() const {
  if (parsed_ && parsedText_ == text_) return;
  ParseRichText(text_, rich_);
  parsedText_ = text_;
  parsed_ = true;
  // Both results came from the old rich_, and Inputs holds no text, so comparing inputs would not
  // reveal the change.
  hasGeometry_ = false;
  hasPreferredWidth_ = false;
}

const TextGeometry& Text::geometry() const {
  ParseIfChanged();
  const Inputs in = CurrentInputs();
  if (!hasGeometry_ || !(in == laidOut_)) {
    layout_.Run(rich_, SettingsFor(in), geometry_);
    laidOut_ = in;
    laidColor_ = color();
    hasGeometry_ = true;
  } else if (const Color c = color(); !(c == laidColor_)) {
    // Positions stay; each glyph's colour is worked out again from its style and the new base
    // colour.
    for (GlyphQuad& q : geometry_.glyphs) q.color = RichTextColor(rich_.styles[q.textStyle], c);
    // Sprites take over only the alpha; their red, green and blue stay.
    for (SpriteQuad& q : geometry_.sprites) q.color.a = c.a;
    laidColor_ = c;
    ++geometry_.version;
  }
  return geometry_;
}

float Text::preferredWidth() const {
  ParseIfChanged();
  Inputs in = CurrentInputs();
  // Only what changes a line's width matters here.
  in.alignment = TextAnchor::UpperLeft;
  in.horizontalOverflow = HorizontalWrapMode::Overflow;
  in.verticalOverflow = VerticalWrapMode::Overflow;
  in.lineSpacing = 1.f;
  in.maxVisibleCharacters = 0;
  // A blank rect keeps a resize, say from 100 to 200 wide, from causing a new measurement.
  in.rect = Rect();
  if (!hasPreferredWidth_ || !(in == widthInputs_)) {
    preferredWidth_ = layout_.PreferredWidth(rich_, SettingsFor(in));
    widthInputs_ = in;
    hasPreferredWidth_ = true;
  }
  return preferredWidth_;
}

// Uses the real rect, so a narrower one that wraps into more lines can raise the result.
float Text::preferredHeight() const { return geometry().size.y; }

}  // namespace engine
