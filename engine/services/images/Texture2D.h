#pragma once
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace engine {

// Pixels in memory, rows from the bottom up, as linear floats.
class Texture2D : public Asset {
  GM_OBJECT(Texture2D, Asset)
 public:
  Texture2D() = default;
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  void Resize(int width, int height);

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  const std::vector<Color>& GetPixels() const { return pixels_; }
  void SetPixels(std::vector<Color> pixels);
  void Fill(Color c);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine
