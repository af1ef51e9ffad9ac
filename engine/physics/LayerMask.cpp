/*
 * Translates between layer names and bit numbers using the 32 names in the current
 * PhysicsSettings.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/PhysicsSettings.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers have empty names, so an empty query would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = PhysicsSettings::Current().layerNames;
  for (int i = 0; i < 32; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return PhysicsSettings::Current().layerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // Unknown names add no bit; names on layers 2 and 5 give 4 | 32 = 36.
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}

}  // namespace engine
