#pragma once

namespace engine {
class RectTransform;
}

namespace CorvalleTools::Core {

// Edge insets of a rect transform. Left and bottom move the lower-left corner; right and
// top are measured inwards from the upper-right anchor, so they are stored negated.
class RectTransformX {
 public:
  static void SetLeft(engine::RectTransform& rt, float left);
  static void SetRight(engine::RectTransform& rt, float right);
  static void SetTop(engine::RectTransform& rt, float top);
  static void SetBottom(engine::RectTransform& rt, float bottom);
};

}  // namespace CorvalleTools::Core
