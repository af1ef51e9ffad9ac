#pragma once
#include "engine/math/Types.h"

namespace Gravelmarch {

// One hit on a hit box: how hard, where, and how much push.
struct HitData {
  float Damage = 0.f;
  engine::Vector3 Position{0.f};
  float Impulse = 0.f;
  HitData(engine::Vector3 position, float damage, float impulse) : Damage(damage), Position(position), Impulse(impulse) {}
};

}  // namespace Gravelmarch
