#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer masks are plain ints (bit n = layer n); these turn layer names into numbers.
struct LayerMask {
  int value = 0;
  LayerMask() = default;
  LayerMask(int v) : value(v) {}
  operator int() const { return value; }

  // -1 for an unknown or empty name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer.
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
