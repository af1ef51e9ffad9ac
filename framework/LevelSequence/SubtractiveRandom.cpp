/*
 * Expands one seed into a table of 55 numbers, then draws each value as the difference of two
 * table entries and writes it back over the first. The constructor fills and mixes the table
 * before Next walks it with two cursors. Slot 0 stays unused, so both cursors wrap from 55 to 1.
 */
#include "framework/LevelSequence/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace CorvalleFramework {

namespace {
constexpr std::int32_t kBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSeed = 161803398;

// The generator is defined in two's-complement wrapping arithmetic: large seeds make the
// differences leave the int range, and signed overflow would be undefined.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Positive(std::int32_t v) {
  return v < 0 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(kBig)) : v;
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
  // The smallest int has no positive counterpart, so std::abs would be undefined for it. Seeds 7
  // and -7 give the same sequence.
  const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kBig : std::abs(seed);
  std::int32_t mj = Sub(kSeed, magnitude);
  seeds_[55] = mj;
  std::int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the 54 steps fill slots 1 to 54 once each: 21, 42, 8 and so
    // on.
    const int ii = (21 * i) % 55;
    seeds_[ii] = mk;
    mk = Positive(Sub(mj, mk));
    mj = seeds_[ii];
  }
  for (int k = 1; k < 5; ++k)
    for (int i = 1; i < 56; ++i) {
      seeds_[i] = Positive(Sub(seeds_[i], seeds_[1 + (i + 30) % 55]));
    }
}

std::int32_t SubtractiveRandom::Next() {
  if (++next_ >= 56) next_ = 1;
  if (++nextP_ >= 56) nextP_ = 1;
  std::int32_t value = Sub(seeds_[next_], seeds_[nextP_]);
  // Keeps the result below the exclusive upper bound.
  if (value == kBig) --value;
  value = Positive(value);
  seeds_[next_] = value;
  return value;
}

}  // namespace CorvalleFramework
