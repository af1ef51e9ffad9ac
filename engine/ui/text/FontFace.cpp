/*
 * Wraps one FreeType face and gives out metrics in ems and coverage bitmaps in pixels. Open checks
 * the file and fills the face-wide metrics; Glyph and Kerning then load values on first request
 * and cache them for the life of the face. Rasterize caches nothing and changes the size and
 * transform of the same FT_Face, so metrics are loaded unscaled to stay independent of it. Calls
 * write to shared caches and to the face's single glyph slot, so one face must not be used from
 * two threads at once.
 */
#include "engine/ui/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

// One FreeType library for the process; faces are closed before static teardown reaches it
// because fonts belong to an engine's asset database.
FT_Library Library() {
  struct Holder {
    FT_Library lib = nullptr;
    Holder() {
      if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~Holder() {
      if (lib) FT_Done_FreeType(lib);
    }
  };
  static Holder holder;
  return holder.lib;
}

constexpr std::size_t kDirectGlyphs = 256;

}  // namespace

struct FontFace::Impl {
  FT_Face face = nullptr;
  float perUnit = 0.f;  // ems per font unit
  std::array<GlyphMetrics, kDirectGlyphs> direct{};
  // A separate flag is needed because all-zero metrics are a valid cached result.
  std::array<bool, kDirectGlyphs> directLoaded{};
  std::unordered_map<char32_t, GlyphMetrics> others;
  std::unordered_map<std::uint64_t, float> kerning;
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, std::string& error) {
  FT_Library lib = Library();
  if (!lib) {
    error = "the font library did not start";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  if (const FT_Error e = FT_New_Face(lib, path.c_str(), 0, &impl->face); e != 0) {
    // The destructor of Impl closes any face that is not null, so a failed open must leave null
    // here. The later error return relies on that destructor to close the face.
    impl->face = nullptr;
    error = e == FT_Err_Cannot_Open_Resource ? "the file does not exist or cannot be read" : "not a font file FreeType can read";
    return nullptr;
  }
  FT_Face f = impl->face;
  // The units check also guards the division below.
  if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
    error = "not a scalable font";
    return nullptr;
  }
  // With 2048 units per em, an advance of 1024 units becomes 0.5 em, which is 10 pixels at size
  // 20.
  impl->perUnit = 1.f / static_cast<float>(f->units_per_EM);
  std::unique_ptr<FontFace> face(new FontFace(std::move(impl)));
  const float u = face->impl_->perUnit;
  face->ascender_ = static_cast<float>(f->ascender) * u;
  // FreeType gives the descender as negative below the baseline; the sign is turned so that
  // callers get a positive depth.
  face->descender_ = -static_cast<float>(f->descender) * u;
  face->lineHeight_ = static_cast<float>(f->height) * u;
  face->hasKerning_ = FT_HAS_KERNING(f);
  return face;
}

GlyphMetrics FontFace::LoadGlyph(char32_t codepoint) {
  GlyphMetrics m;
  FT_Face f = impl_->face;
  m.index = FT_Get_Char_Index(f, codepoint);
  // Unscaled loading gives font units whatever pixel size Rasterize set last. On failure the
  // metrics stay zero but the index is kept.
  if (FT_Load_Glyph(f, m.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return m;
  const float u = impl_->perUnit;
  const FT_Glyph_Metrics& gm = f->glyph->metrics;
  m.advance = static_cast<float>(gm.horiAdvance) * u;
  m.left = static_cast<float>(gm.horiBearingX) * u;
  m.top = static_cast<float>(gm.horiBearingY) * u;
  m.width = static_cast<float>(gm.width) * u;
  m.height = static_cast<float>(gm.height) * u;
  return m;
}

const GlyphMetrics& FontFace::Glyph(char32_t codepoint) {
  if (codepoint < kDirectGlyphs) {
    if (!impl_->directLoaded[codepoint]) {
      impl_->direct[codepoint] = LoadGlyph(codepoint);
      impl_->directLoaded[codepoint] = true;
    }
    return impl_->direct[codepoint];
  }
  auto it = impl_->others.find(codepoint);
  // References to unordered_map elements survive rehashing, so a returned reference stays valid
  // while more glyphs are added.
  if (it == impl_->others.end()) it = impl_->others.emplace(codepoint, LoadGlyph(codepoint)).first;
  return it->second;
}

float FontFace::Kerning(std::uint32_t left, std::uint32_t right) {
  if (!hasKerning_ || left == 0 || right == 0) return 0.f;
  // Both indexes are 32 bits wide, so left in the high half and right in the low half give each
  // ordered pair its own key.
  const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
  auto it = impl_->kerning.find(key);
  if (it != impl_->kerning.end()) return it->second;
  FT_Vector delta{0, 0};
  float value = 0.f;
  if (FT_Get_Kerning(impl_->face, left, right, FT_KERNING_UNSCALED, &delta) == 0)
    value = static_cast<float>(delta.x) * impl_->perUnit;
  // A failed lookup is cached as 0 too, so it is not repeated.
  impl_->kerning.emplace(key, value);
  return value;
}

bool FontFace::Rasterize(std::uint32_t glyphIndex, int pixelSize, bool emboldenOutline, bool slant, GlyphBitmap& out) {
  out = {};
  FT_Face f = impl_->face;
  if (pixelSize <= 0 || FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  // A slant of about 12 degrees, as 16.16 fixed point.
  FT_Matrix shear{0x10000, slant ? 0x3800 : 0, 0, 0x10000};
  // The shear adds 0x3800 / 0x10000 = 0.21875 of a point's height to its x, so the baseline stays
  // in place.
  FT_Set_Transform(f, &shear, nullptr);
  bool ok = FT_Load_Glyph(f, glyphIndex, FT_LOAD_NO_BITMAP) == 0;
  // The transform stays on the face until replaced, so it is reset before the error return, or
  // later loads would be slanted too.
  FT_Set_Transform(f, nullptr, nullptr);
  if (!ok) return false;
  FT_GlyphSlot slot = f->glyph;
  // The strength is in 1/64 pixel and grows with the size: at 32 pixels it is 96 / 64 = 1.5
  // pixels.
  if (emboldenOutline && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&slot->outline, pixelSize * 3);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bm = slot->bitmap;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // A damaged font can give a bitmap with no buffer, no width but rows, or rows shorter
  // than its width: nothing to copy, so a glyph without pixels, like a space.
  if (bm.buffer == nullptr || bm.width == 0 || bm.rows == 0 || bm.pitch < static_cast<int>(bm.width) ||
      bm.pixel_mode != FT_PIXEL_MODE_GRAY)
    return true;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // Source rows lie pitch bytes apart, while the output is packed at exactly width bytes per
    // row, so rows are copied one by one.
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
    std::memcpy(out.pixels.data() + static_cast<std::size_t>(row) * out.width, src, out.width);
  }
  return true;
}

}  // namespace engine
