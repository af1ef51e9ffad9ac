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

  // A sprite read from a file names a picture under the assets folder and a rect inside it.
  void OnLoaded() override;

  // For loaders of sprites: the size in pixels of the picture `texture` names under the
  // assets folder. Throws a DataError at `field` of `file` when it is empty, climbs out of
  // the folder (a ".." or a rooted path) or is no readable picture.
  static Vector2 CheckedTextureSize(const std::string& file, const std::string& field, const std::string& texture);
  // Throws a DataError at `field` of `file` unless `rect` has a positive size and lies
  // inside a picture of `size` pixels.
  static void CheckRect(const std::string& file, const std::string& field, Vector4 rect, Vector2 size);

 private:
  mutable std::optional<Vector2> textureSize_;
};

}  // namespace engine
