/*
 * Returns copies of a colour with alpha set to 0 or 1 and the other channels kept.
 */
#pragma once
#include "engine/math/Color.h"

namespace QxTools {

class Colors {
 public:
  static engine::Color Invisible(engine::Color c) { return {c.r, c.g, c.b, 0.f}; }
  static engine::Color Opaque(engine::Color c) { return {c.r, c.g, c.b, 1.f}; }
};

}  // namespace QxTools
