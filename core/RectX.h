#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace CorvalleTools::Core {

class RectX {
 public:
  // The rect's position (x, y) moved by a uniform offset within half its width and half its
  // height either way, so the draw is centred on the corner, not on the rect's centre.
  static engine::Vector2 GetRandomPosition(const engine::Rect& rect);
};

}  // namespace CorvalleTools::Core
