#include "framework/LevelSequence/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace CorvalleFramework {

namespace {
constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;
}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kBig : std::abs(seed);
  std::int32_t mj = kSeed - magnitude;
  seeds_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    seeds_[ii] = mk;
    mk = mj - mk;
    if (mk < 0) mk += kBig;
    mj = seeds_[ii];
  }
  for (int k = 1; k < 5; ++k)
    for (int i = 1; i < 56; ++i) {
      // Wrapping arithmetic: the table holds values below 2^31, so the difference fits.
      seeds_[i] -= seeds_[1 + (i + 30) % 55];
      if (seeds_[i] < 0) seeds_[i] += kBig;
    }
}

std::int32_t SubtractiveRandom::Next() {
  if (++next_ >= 56) next_ = 1;
  if (++nextP_ >= 56) nextP_ = 1;
  std::int32_t value = seeds_[next_] - seeds_[nextP_];
  if (value == kBig) --value;
  if (value < 0) value += kBig;
  seeds_[next_] = value;
  return value;
}

}  // namespace CorvalleFramework
