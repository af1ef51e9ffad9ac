#include "CorvalleTools/MenuManager/Utils/MasksUtility.h"

#include <bit>

namespace CorvalleTools::Menus {

engine::Vector2Int MasksUtility::GreaterPowerOfTwoAndIndex(int value) {
  if (value == 0) return {0, 0};
  if (value < 0) return {0, 1};
  // A bit scan: no doubling that could overflow near the top bit.
  const int width = std::bit_width(static_cast<unsigned>(value));
  return {static_cast<int>(1u << (width - 1)), width};
}

std::vector<int> MasksUtility::MaskIndexes(int mask) {
  std::vector<int> out;
  if (mask <= 0) return out;
  while (mask > 0) {
    const engine::Vector2Int p = GreaterPowerOfTwoAndIndex(mask);
    out.push_back(p.y);
    mask -= p.x;
  }
  return out;
}

}  // namespace CorvalleTools::Menus
