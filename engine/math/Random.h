#pragma once
#include "engine/math/RandomGenerator.h"

namespace engine {

// The shared random stream. It starts from seed 0 so an unseeded run is still reproducible;
// InitState reseeds it. Code that must not disturb the shared sequence owns a RandomGenerator.
class Random {
 public:
  static void InitState(int seed) { Generator().InitState(seed); }
  static RandomState state() { return Generator().state(); }
  static void set_state(const RandomState& s) { Generator().set_state(s); }

  static float value() { return Generator().value(); }
  static float Range(float minInclusive, float maxInclusive) {
    return Generator().Range(minInclusive, maxInclusive);
  }
  static int Range(int minInclusive, int maxExclusive) {
    return Generator().Range(minInclusive, maxExclusive);
  }
  static Vector3 onUnitSphere() { return Generator().onUnitSphere(); }
  static Vector3 insideUnitSphere() { return Generator().insideUnitSphere(); }
  static Vector2 insideUnitCircle() { return Generator().insideUnitCircle(); }
  static Quaternion rotation() { return Generator().rotation(); }
  static Quaternion rotationUniform() { return Generator().rotation(); }
  static Color ColorHSV(float hueMin = 0.f, float hueMax = 1.f, float saturationMin = 0.f,
                        float saturationMax = 1.f, float valueMin = 0.f, float valueMax = 1.f) {
    return Generator().ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax);
  }

 private:
  static RandomGenerator& Generator();
};

}  // namespace engine
