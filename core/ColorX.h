#pragma once
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace CorvalleTools::Core {

class ColorX {
 public:
  // The first six characters as hexadecimal red, green, blue; opaque. Black when unreadable.
  static engine::Color HexToColor(const std::string& hex);
  static engine::Color WithColor(engine::Color a, engine::Color b) { return {b.r, b.g, b.b, a.a}; }
  static engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
  static engine::Texture2D* ToTexture2D(engine::Color color, int width, int height);
};

}  // namespace CorvalleTools::Core
