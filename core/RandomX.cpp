#include "core/RandomX.h"

#include "core/QuaternionX.h"
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"

namespace CorvalleTools::Core {

std::vector<int> RandomX::GetRandomNumbers(int min, int max, int count, bool noDuplicate) {
  std::vector<int> out, pool;
  if (noDuplicate)
    for (int v = min; v < max; ++v) pool.push_back(v);
  for (int i = 0; i < count; ++i) {
    if (!noDuplicate) {
      out.push_back(engine::Random::Range(min, max));
    } else {
      if (pool.empty()) break;
      int k = engine::Random::Range(0, static_cast<int>(pool.size()));
      out.push_back(pool[k]);
      pool.erase(pool.begin() + k);
    }
  }
  return out;
}

int RandomX::PickRandomFromWeightedProbabilityArray(const std::vector<float>& prob) {
  if (prob.empty()) return -1;
  std::vector<float> sums;
  float total = 0.f;
  for (float p : prob) sums.push_back(total += p);
  float r = engine::Random::Range(0.f, total);
  for (std::size_t i = 0; i < sums.size(); ++i)
    if (sums[i] >= r) return static_cast<int>(i);
  return static_cast<int>(sums.size()) - 1;
}

engine::Vector2 RandomX::RandomVector2(engine::Vector2 min, engine::Vector2 max) {
  return {engine::Random::Range(-min.x, max.x), engine::Random::Range(-min.y, max.y)};
}

engine::Vector3 RandomX::RandomVector3(engine::Vector3 min, engine::Vector3 max) {
  return {engine::Random::Range(-min.x, max.x), engine::Random::Range(-min.y, max.y),
          engine::Random::Range(-min.z, max.z)};
}

engine::Vector3 RandomX::RandomVector3(float min, float max) {
  return RandomVector3(engine::Vector3(min), engine::Vector3(max));
}

engine::Ray RandomX::RandomRay(engine::Vector3 origin, engine::Vector3 direction, engine::Vector2 angleRange,
                               float length) {
  float a1 = engine::Random::Range(angleRange.x, angleRange.y);
  float a2 = engine::Random::Range(angleRange.x, angleRange.y);
  engine::Vector3 c1 = engine::Vec::Cross(direction, engine::Vector3(1.f, 2.f, 3.f));
  engine::Vector3 c2 = engine::Vec::Cross(direction, c1);
  engine::Vector3 tilted = direction + c1 * std::tan(a1 * engine::Mathf::Deg2Rad) +
                           c2 * std::tan(a2 * engine::Mathf::Deg2Rad);
  return engine::Ray(origin, tilted * length);
}

engine::Vector3 RandomX::RandomVector3(engine::Vector3 dir, float angle, bool allowSmaller) {
  float tilt = allowSmaller ? engine::Random::Range(0.f, angle) : angle;
  int bearing = engine::Random::Range(0, 360);
  engine::Vector3 side = engine::Vec::Cross(dir, engine::Vector3(1.1f, 1.12f, 1.8f));
  engine::Vector3 offset = engine::Quat::AngleAxis(static_cast<float>(bearing), dir) * side;
  return dir + offset * std::tan(tilt * engine::Mathf::Deg2Rad);
}

engine::Quaternion RandomX::RandomQuaternion() { return QuaternionX::RandomQuaternion(); }

}  // namespace CorvalleTools::Core
