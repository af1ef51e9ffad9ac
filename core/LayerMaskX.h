/*
 * Tests one layer's bit in a mask; the range check keeps the shift valid.
 */
#pragma once

namespace CorvalleTools::Core {

class LayerMaskX {
 public:
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace CorvalleTools::Core
