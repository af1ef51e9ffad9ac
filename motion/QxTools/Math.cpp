/*
 * Averages lists of values and picks a random index by weight, using a running sum.
 */
#include "motion/QxTools/Math.h"

#include "engine/math/Random.h"

namespace QxTools {

float Math::Moyenne(const std::vector<float>& values) {
  float sum = 0.f;
  for (float v : values) sum += v;
  return sum / static_cast<float>(values.size());
}

engine::Vector3 Math::Moyenne(const std::vector<engine::Vector3>& values) {
  engine::Vector3 sum(0.f);
  for (auto& v : values) sum += v;
  return sum / static_cast<float>(values.size());
}

int Math::RandomIndex(const std::vector<float>& weights) {
  if (weights.empty()) return -1;
  float total = 0.f;
  for (float w : weights) total += w;
  const float r = engine::Random::Range(0.f, total);
  float running = 0.f;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    // Strictly greater, so a zero weight is passed over: for weights 1, 0, 3 and r = 1 the sums 1,
    // 1, 4 select index 2.
    if (running > r) return static_cast<int>(i);
  }
  // Reached when no sum exceeds r, as when all weights are zero.
  return static_cast<int>(weights.size()) - 1;
}

}  // namespace QxTools
