#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Lays out every enabled layout group at and below `rect` now, parents first, whether
  // or not anything changed (code that reads sizes right after changing content).
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace engine
