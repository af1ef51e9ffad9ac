#include "engine/services/images/Texture2D.h"

#include <algorithm>

namespace engine {

GM_REGISTER(Texture2D, "Texture2D") {}

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

void Texture2D::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color(0, 0, 0, 0));
}

Color Texture2D::GetPixel(int x, int y) const {
  if (pixels_.empty()) return Color(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Texture2D::SetPixels(std::vector<Color> pixels) {
  if (pixels.size() == pixels_.size()) pixels_ = std::move(pixels);
}

void Texture2D::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

}  // namespace engine
