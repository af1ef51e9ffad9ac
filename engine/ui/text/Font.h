#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class FontFace;

enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
inline bool IsBold(FontStyle s) { return (static_cast<int>(s) & 1) != 0; }
inline bool IsItalic(FontStyle s) { return (static_cast<int>(s) & 2) != 0; }

// A font asset: names the TrueType file (absolute, or relative to the assets root) and,
// optionally, its bold companion. The files open on first use; a missing one logs an error
// naming its path once, and texts in that font then have no glyphs.
class Font : public Asset {
  GM_OBJECT(Font, Asset)
 public:
  static constexpr const char* kDefaultPath = "Fonts/DejaVuSans";

  std::string file;
  std::string boldFile;

  Font();
  ~Font() override;

  // The font texts use when they name none (kDefaultPath), or none with the error logged once.
  static Font* Default();

  // The face that draws a style: the bold file for bold when it opens, else the regular
  // file. None when the regular file cannot be opened.
  FontFace* Face(FontStyle style) const;
  // The bold file draws bold, so no outline thickening is needed.
  bool HasBoldFace() const;
  bool available() const { return Face(FontStyle::Normal) != nullptr; }
  // Where `file` resolves to.
  std::string ResolvedPath(const std::string& name) const;

  void OnLoaded() override;

 private:
  std::unique_ptr<FontFace> OpenLogged(const std::string& name) const;

  mutable std::unique_ptr<FontFace> regular_, bold_;
  mutable bool triedRegular_ = false, triedBold_ = false;
};

}  // namespace engine
