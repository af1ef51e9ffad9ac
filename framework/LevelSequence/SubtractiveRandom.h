#pragma once
#include <array>
#include <cstdint>

namespace CorvalleFramework {

// Knuth's subtractive generator, seeded by an integer. Level orders are dealt from its
// first value, so the same seed gives the same order on every machine.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(std::int32_t seed);
  // A value in [0, 2^31 - 1).
  std::int32_t Next();

 private:
  std::array<std::int32_t, 56> seeds_{};
  int next_ = 0;
  int nextP_ = 21;
};

}  // namespace CorvalleFramework
