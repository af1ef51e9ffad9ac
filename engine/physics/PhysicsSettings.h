#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Types.h"

namespace engine {

// Project-wide physics settings: layer names, which layers collide, gravity, whether queries
// see triggers. Read from assets "ProjectSettings/TagManager" ({"layers": [32 names]}) and
// "ProjectSettings/Physics" ({"gravity": {...}, "queriesHitTriggers": bool,
// "layerCollisionMatrix": [32 ints, bit j of entry i: layers i and j collide]}); either file may
// be missing. One copy per running engine, loaded on first use.
class PhysicsSettings {
 public:
  static PhysicsSettings& Current();

  std::array<std::string, 32> layerNames;
  std::array<std::uint32_t, 32> collides;  // row per layer
  Vector3 gravity{0.f, -9.81f, 0.f};
  bool queriesHitTriggers = true;

  bool LayersCollide(int a, int b) const { return (collides[a & 31] >> (b & 31)) & 1u; }
  void SetLayersCollide(int a, int b, bool collide);

  PhysicsSettings();
  void Load();
};

}  // namespace engine
