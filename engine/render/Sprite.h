#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Types.h"

namespace engine {

// A rectangle of a texture, drawn by images and sprite renderers.
class Sprite : public Asset {
  GM_OBJECT(Sprite, Asset)
 public:
  std::string texture;              // image file under assets/
  Vector4 rect{0.f, 0.f, 0.f, 0.f};  // x, y, width, height in texture pixels
  Vector2 pivot{0.5f, 0.5f};
  // Edges kept unstretched when 9-sliced: left, bottom, right, top in texture pixels.
  Vector4 border{0.f, 0.f, 0.f, 0.f};
  float pixelsPerUnit = 100.f;
};

}  // namespace engine
