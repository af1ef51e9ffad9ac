#pragma once

namespace engine {

// What a UI component tells a layout group about the size it wants, in its canvas's
// units. A group that controls a child's size gives it at least the largest minimum of
// its elements, the largest preferred size when there is room, and shares what is left
// by flexible weight (negative: no say). Implementers answer from cached state; the
// layout pass asks every frame to see whether anything changed.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return 0.f; }
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const { return -1.f; }
  virtual float minHeight() const { return 0.f; }
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const { return -1.f; }
};

}  // namespace engine
