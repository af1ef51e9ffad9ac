#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

// An 8-bit coverage texture that glyph bitmaps are packed into, row by row. When it is full
// it starts over empty (its generation changes), so the frame being built must then look its
// glyphs up again; a backend re-uploads whenever `version` changes.
class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;

  struct Region {
    int x = 0, y = 0, width = 0, height = 0;  // pixels; rows counted from the top
    int left = 0, top = 0;                    // the bitmap's offset from the pen, kept for the caller
  };

  const Region* Find(std::uint64_t key) const;
  // Copies a bitmap of `width` x `height` coverage values (rows from the top) into the atlas.
  // None when it can never fit.
  std::optional<Region> Insert(std::uint64_t key, int width, int height, const std::uint8_t* pixels, int left = 0,
                               int top = 0);
  void Clear();

  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint32_t version() const { return version_; }        // any change of the pixels
  std::uint32_t generation() const { return generation_; }  // a restart from empty
  std::size_t glyphCount() const { return regions_.size(); }

 private:
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(static_cast<std::size_t>(kSize) * kSize, 0);
  std::unordered_map<std::uint64_t, Region> regions_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;  // a one-pixel gap keeps filtering from bleeding
  std::uint32_t version_ = 1;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
