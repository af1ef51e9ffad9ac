// A font file: opened, its glyphs measured and drawn at a few sizes and styles, and a text
// laid out in it, as texts and the glyph atlas use a font asset.
#include <cmath>

#include "LoaderFixture.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphRaster.h"
#include "engine/ui/text/RichTextParser.h"
#include "engine/ui/text/TextLayout.h"

namespace {

bool Finite(float v) { return std::isfinite(v); }

void CheckBitmap(const engine::GlyphBitmap& b) {
  fuzz::Check(b.width >= 0 && b.height >= 0, "bitmap sizes are not negative");
  // A 0 x 12 bitmap would pass the pixel count check below, since both sides are 0, so it has to
  // be caught here.
  fuzz::Check((b.width == 0) == (b.height == 0), "a bitmap has both sizes or none");
  fuzz::Check(b.pixels.size() == static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height),
              "a bitmap holds width x height pixels");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoaderFixture& f = fuzz::LoaderFixture::Get();
  // One fixed path for the whole run; each input overwrites the one before.
  static const std::string file = (fuzz::Scratch() / "Input.ttf").string();
  fuzz::WriteBytes(file, data, size);
  std::string error;
  std::unique_ptr<engine::FontFace> face = engine::FontFace::Open(file, error);
  // Refusing a damaged font is a normal result and ends the run for this input; only a refusal
  // without a message fails.
  if (!face) {
    fuzz::Check(!error.empty(), "a font that does not open says why");
    return 0;
  }
  fuzz::Check(Finite(face->ascender()) && Finite(face->descender()) && Finite(face->lineHeight()), "font metrics finite");
  std::uint32_t previous = 0;
  // Seven characters, among them a blank and one above U+FFFF. The font need not contain them:
  // metrics must be finite for missing glyphs too.
  for (char32_t c : {U'A', U'g', U' ', U'0', U'\u00E9', U'\u20AC', U'\U0001F600'}) {
    const engine::GlyphMetrics& m = face->Glyph(c);
    fuzz::Check(Finite(m.advance) && Finite(m.left) && Finite(m.top) && Finite(m.width) && Finite(m.height),
                "glyph metrics finite");
    // Pairs each glyph with the one before it; the first is paired with index 0.
    fuzz::Check(Finite(face->Kerning(previous, m.index)), "kerning finite");
    previous = m.index;
    for (int pixelSize : {1, 12, 48})
      for (int style = 0; style < 4; ++style) {
        engine::GlyphBitmap bitmap;
        // The two low bits of style are the two flags: 0 sets neither, 1 the first, 2 the second,
        // 3 both. With three sizes that makes 12 bitmaps a character.
        face->Rasterize(m.index, pixelSize, (style & 1) != 0, (style & 2) != 0, bitmap);
        CheckBitmap(bitmap);
      }
  }
  // The same file as a font asset, laid out as a text is.
  auto* font = engine::Asset::Create<engine::Font>("FuzzFont");
  font->file = file;
  engine::RichText text;
  engine::ParseRichText("Ag <b>bold</b> <i>slant</i>\n\u00E9\u20AC", text);
  engine::TextSettings settings;
  settings.font = font;
  settings.fontSize = 24.f;
  settings.bounded = true;
  settings.rect = engine::Rect(-100.f, -50.f, 200.f, 100.f);
  engine::TextLayout layout;
  engine::TextGeometry geometry;
  layout.Run(text, settings, geometry);
  fuzz::Check(Finite(geometry.size.x) && Finite(geometry.size.y), "the text's size is finite");
  for (const engine::GlyphQuad& q : geometry.glyphs) {
    fuzz::Check(Finite(q.origin.x) && Finite(q.origin.y) && Finite(q.rect.width) && Finite(q.rect.height),
                "glyph quads finite");
    engine::GlyphBitmap bitmap;
    // Font, style and index come from the quad, so this draws what the layout chose; 24 matches
    // the font size set above.
    engine::RasterizeGlyph(*q.font, q.style, q.glyphIndex, 24, bitmap);
    CheckBitmap(bitmap);
  }
  // Comes last because the layout and its quads refer to the font. Without it every input that
  // opens would leave a font asset in the shared engine.
  f.assets().Remove(font);
  return 0;
}
