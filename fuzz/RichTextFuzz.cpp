// Text with rich-text tags: parsed, then laid out in the shipped font and icons the way a
// text component does, wrapped in a rect and unbounded, at a few sizes.
#include <cmath>
#include <string_view>

#include "LoaderFixture.h"
#include "engine/math/Color.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextSpriteAsset.h"

namespace {

// The overloads below all come down to this one, so a NaN or infinity in a single component fails
// the whole value.
bool Finite(float v) { return std::isfinite(v); }
bool Finite(engine::Vector2 v) { return Finite(v.x) && Finite(v.y); }
bool Finite(const engine::Rect& r) { return Finite(r.x) && Finite(r.y) && Finite(r.width) && Finite(r.height); }
bool Finite(engine::Color c) { return Finite(c.r) && Finite(c.g) && Finite(c.b) && Finite(c.a); }

// Checks the parsed indices and ranges before layout is run on the same text.
void CheckParsed(const engine::RichText& text) {
  fuzz::Check(!text.styles.empty(), "the untagged style comes first");
  for (const engine::RichTextItem& item : text.items) {
    fuzz::Check(item.style < text.styles.size(), "every item's style exists");
    // A negative index without a name finds no sprite.
    if (item.kind == engine::RichTextItem::Kind::Sprite && item.spriteIndex < 0 && item.spriteName >= 0)
      fuzz::Check(static_cast<std::size_t>(item.spriteName) < text.spriteNames.size(),
                  "a sprite by name names one of the text's names");
  }
  // A comparison with NaN is false, so the size and offset bounds also reject NaN without a call
  // to Finite. Sizes may not be negative, while offsets may go either way and are bounded by
  // magnitude.
  for (const engine::RichTextStyle& s : text.styles) {
    // The limit is a percentage and the scale a factor: a limit of 200 would allow scales up to 2.
    fuzz::Check(s.sizeScale >= 0.f && s.sizeScale <= engine::kRichTextMaxSizePercent / 100.f, "size scales within bounds");
    fuzz::Check(s.sizeAbsolute >= 0.f && s.sizeAbsolute <= engine::kRichTextMaxSizePixels, "sizes within bounds");
    fuzz::Check(std::fabs(s.voffsetEm) <= engine::kRichTextMaxVoffsetEm, "em offsets within bounds");
    fuzz::Check(std::fabs(s.voffsetPixels) <= engine::kRichTextMaxVoffsetPixels, "pixel offsets within bounds");
    // The colour is looked at only when the style sets one.
    fuzz::Check(!s.hasColor || Finite(s.color), "colours finite");
  }
}

// Needs the same text the geometry was laid out from, because each glyph's style is an index into
// that text's styles.
void CheckLaidOut(const engine::RichText& text, const engine::TextGeometry& g) {
  fuzz::Check(Finite(g.size), "the text's size is finite");
  for (const engine::GlyphQuad& q : g.glyphs) {
    fuzz::Check(Finite(q.origin) && Finite(q.rect) && Finite(q.fontSize) && Finite(q.color), "glyph quads finite");
    fuzz::Check(q.textStyle < text.styles.size(), "every glyph's style exists");
  }
  for (const engine::SpriteQuad& q : g.sprites) fuzz::Check(Finite(q.rect) && Finite(q.color), "icon quads finite");
  for (const engine::TextLine& l : g.lines)
    fuzz::Check(Finite(l.baseline) && Finite(l.x) && Finite(l.width) && Finite(l.ascent) && Finite(l.descent),
                "lines finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  // The font, icons and layout are kept between inputs, so one layout object serves many different
  // texts. The fixture has to exist first, since the icons load through its assets.
  static const engine::Font* font = engine::Font::Default();
  static const engine::TextSpriteAsset* icons = f.assets().Load<engine::TextSpriteAsset>("Sprites/TextIcons");
  static engine::TextLayout layout;
  // The view carries the size, as the input need not end in a zero byte.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  engine::RichText text;
  engine::ParseRichText(input, text);
  CheckParsed(text);
  engine::TextSettings settings;
  settings.font = font;
  settings.spriteAsset = icons;
  engine::TextGeometry geometry;
  for (const float fontSize : {14.f, 64.f}) {
    settings.fontSize = fontSize;
    settings.bounded = true;
    // A 200 by 100 rect centred on zero: x runs from -100 to 100 and y from -50 to 50.
    settings.rect = engine::Rect(-100.f, -50.f, 200.f, 100.f);
    layout.Run(text, settings, geometry);
    CheckLaidOut(text, geometry);
    // The second pass drops the rect and lets lines run on, reusing the same geometry object for
    // its results.
    settings.bounded = false;
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    layout.Run(text, settings, geometry);
    CheckLaidOut(text, geometry);
    fuzz::Check(Finite(layout.PreferredWidth(text, settings)), "the preferred width is finite");
    // The settings outlive the loop step, so wrapping is put back for the bounded pass at the next
    // size.
    settings.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  }
  return 0;
}
