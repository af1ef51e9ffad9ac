/*
 * Creates the shared generator on first use, seeded with 0.
 */
#include "engine/math/Random.h"

namespace engine {

RandomGenerator& Random::Generator() {
  static RandomGenerator generator(0);
  return generator;
}

}  // namespace engine
