#pragma once
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Insets of a rect's four edges, in its canvas's units.
struct RectOffset {
  GM_RECORD(RectOffset, NoBase)
 public:
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
