#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace CorvalleTools::Menus {

// Bit-mask helpers behind the menu tags.
class MasksUtility {
 public:
  // (highest power of two not above `value`, its 1-based bit position); (0, 0) for 0,
  // (0, 1) for negative values.
  static engine::Vector2Int GreaterPowerOfTwoAndIndex(int value);
  // The 1-based positions of the set bits, highest first; empty for 0 or less.
  static std::vector<int> MaskIndexes(int mask);
};

}  // namespace CorvalleTools::Menus
