#pragma once
#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace engine {

// A rectangle of a texture, drawn by images and sprite renderers. Pixel values count from
// the texture's lower-left corner.
class Sprite : public Asset {
  GM_OBJECT(Sprite, Asset)
 public:
  std::string texture;              // image file under assets/
  Vector4 rect{0.f, 0.f, 0.f, 0.f};  // x, y, width, height in texture pixels
  Vector2 pivot{0.5f, 0.5f};        // within the rect, 0..1
  float pixelsPerUnit = 100.f;
  // Left, bottom, right and top edges in pixels that a sliced image keeps unscaled.
  Vector4 border{0.f, 0.f, 0.f, 0.f};

  Rect pixelRect() const { return Rect(rect.x, rect.y, rect.z, rect.w); }
  // The whole texture's size in pixels: read from the image file once; the rect's far
  // corner when the file cannot be read (sprites made in code without a picture).
  Vector2 textureSize() const;
  void SetTextureSize(Vector2 size) { textureSize_ = size; }
  // The rect as texture coordinates 0..1: u and v minimum, then maximum.
  Vector4 uv() const;

 private:
  mutable std::optional<Vector2> textureSize_;
};

}  // namespace engine
