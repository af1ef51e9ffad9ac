/*
 * Packs bitmaps left to right in rows, each as tall as its tallest glyph, and starts over when the
 * next row would pass the bottom. An Insert can thus void every region given out before it, which
 * callers notice by comparing the generation.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {

const GlyphAtlas::Region* GlyphAtlas::Find(std::uint64_t key) const {
  auto it = regions_.find(key);
  return it == regions_.end() ? nullptr : &it->second;
}

void GlyphAtlas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  regions_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  ++version_;
  ++generation_;
}

std::optional<GlyphAtlas::Region> GlyphAtlas::Insert(std::uint64_t key, int width, int height,
                                                     const std::uint8_t* pixels, int left, int top) {
  if (width < 0 || height < 0 || width + 2 > kSize || height + 2 > kSize) return std::nullopt;
  if (penX_ + width + 1 > kSize) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  // Must come before the region is read, since Clear moves the pen back to (1, 1).
  if (penY_ + height + 1 > kSize) Clear();
  const Region r{penX_, penY_, width, height, left, top};
  for (int row = 0; row < height; ++row)
    std::copy_n(pixels + static_cast<std::size_t>(row) * width, width,
                pixels_.begin() + static_cast<std::ptrdiff_t>((r.y + row) * kSize + r.x));
  penX_ += width + 1;
  rowHeight_ = std::max(rowHeight_, height);
  regions_[key] = r;
  ++version_;
  return r;
}

}  // namespace engine
