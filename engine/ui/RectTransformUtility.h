#pragma once
#include "engine/math/Types.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point of `rect`'s plane under a screen point, in `rect`'s local space (the space
  // of its rect(), pivot at the origin). `camera` is the camera that shows the rect's
  // canvas; none for an overlay canvas. False when the plane is edge-on or behind the
  // camera.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
};

}  // namespace engine
