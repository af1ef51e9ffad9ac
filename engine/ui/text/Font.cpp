/*
 * Opens a font's regular and bold files lazily and picks the face that draws a given style. Face
 * and HasBoldFace share the mutable face pointers and the tried flags, so each file is attempted
 * once until OnLoaded clears both. RasterizeGlyph builds on them and fakes the styles for which no
 * file is at hand.
 */
#include "engine/ui/text/Font.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

GM_REGISTER(Font, "Font") {
  t.Field("file", &Font::file);
  t.Field("boldFile", &Font::boldFile);
}

Font::Font() = default;
Font::~Font() = default;

namespace {
bool defaultMissingLogged = false;
ResetAtTeardown resetDefault([] { defaultMissingLogged = false; });
}  // namespace

Font* Font::Default() {
  AssetDatabase& db = Engine::Get().assets();
  // An asset already in the database is used even if its file is not there.
  if (!db.IsLoaded(kDefaultPath) && !db.Exists(kDefaultPath)) {
    if (!defaultMissingLogged) {
      defaultMissingLogged = true;
      resetDefault.Arm();
      Debug::LogError("Default font asset not found: " + db.FullPath(kDefaultPath));
    }
    return nullptr;
  }
  return db.Load<Font>(kDefaultPath);
}

void Font::OnLoaded() {
  // A changed file name (reloaded data) opens again on next use.
  regular_.reset();
  bold_.reset();
  // Cleared together with the faces; otherwise Face would return null without trying to open the
  // new file. Pointers handed out by Face before this call are no longer valid.
  triedRegular_ = triedBold_ = false;
}

std::string Font::ResolvedPath(const std::string& name) const {
  const std::filesystem::path p(name);
  if (p.is_absolute() || !Engine::Current()) return name;
  return (std::filesystem::path(Engine::Get().assets().root()) / p).string();
}

std::unique_ptr<FontFace> Font::OpenLogged(const std::string& name) const {
  const std::string path = ResolvedPath(name);
  std::string error;
  std::unique_ptr<FontFace> face = FontFace::Open(path, error);
  if (!face) {
    const std::string owner = assetPath().empty() ? this->name() : assetPath();
    Debug::LogError("Font \"" + owner + "\": cannot open font file \"" + path + "\": " + error +
                    "; its texts show no glyphs");
  }
  return face;
}

FontFace* Font::Face(FontStyle style) const {
  if (IsBold(style) && HasBoldFace()) return bold_.get();
  if (!triedRegular_) {
    // Set before the attempt, so a failure is logged once and not for every glyph.
    triedRegular_ = true;
    if (!file.empty()) regular_ = OpenLogged(file);
    else Debug::LogError("Font \"" + (assetPath().empty() ? name() : assetPath()) + "\" names no font file");
  }
  return regular_.get();
}

bool Font::HasBoldFace() const {
  if (!triedBold_) {
    triedBold_ = true;
    if (!boldFile.empty()) bold_ = OpenLogged(boldFile);
  }
  return bold_ != nullptr;
}

bool RasterizeGlyph(const Font& font, FontStyle style, std::uint32_t glyphIndex, int pixelSize, GlyphBitmap& out) {
  FontFace* face = font.Face(style);
  if (!face) {
    out = {};
    return false;
  }
  // BoldItalic with a working bold file gives that face, slanted but not thickened; without one it
  // gives the regular face, both thickened and slanted.
  const bool thicken = IsBold(style) && !font.HasBoldFace();
  return face->Rasterize(glyphIndex, pixelSize, thicken, IsItalic(style), out);
}

}  // namespace engine
