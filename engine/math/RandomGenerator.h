#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Types.h"

namespace engine {

struct RandomState {
  std::uint32_t x = 0, y = 0, z = 0, w = 0;
  friend bool operator==(const RandomState&, const RandomState&) = default;
};

// xorshift128 stream. Every mapping to floats and ranges is done here with plain integer and
// float arithmetic, so a seed gives the same numbers on every compiler and machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(int seed = 0) { InitState(seed); }

  void InitState(int seed);
  RandomState state() const { return state_; }
  void set_state(const RandomState& s);

  std::uint32_t NextUInt();
  float value();                                   // 0..1, both ends included
  float Range(float minInclusive, float maxInclusive);
  int Range(int minInclusive, int maxExclusive);   // min when max <= min
  Vector3 onUnitSphere();
  Vector3 insideUnitSphere();
  Vector2 insideUnitCircle();
  Quaternion rotation();                           // uniform over all rotations
  // Random hue, saturation and value within the ranges, alpha 1.
  Color ColorHSV(float hueMin = 0.f, float hueMax = 1.f, float saturationMin = 0.f,
                 float saturationMax = 1.f, float valueMin = 0.f, float valueMax = 1.f);

 private:
  RandomState state_;
};

}  // namespace engine
