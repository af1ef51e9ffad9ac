#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace CorvalleTools::Core {

class RandomX {
 public:
  // `count` integers in [min, max); with `noDuplicate` each is drawn from those not drawn
  // yet (at most max - min of them).
  static std::vector<int> GetRandomNumbers(int min, int max, int count, bool noDuplicate);
  // The first index whose running sum reaches a uniform draw in [0, total]; -1 for no weights.
  static int PickRandomFromWeightedProbabilityArray(const std::vector<float>& prob);
  static engine::Vector2 RandomVector2(engine::Vector2 min, engine::Vector2 max);
  static engine::Vector3 RandomVector3(engine::Vector3 min, engine::Vector3 max);
  static engine::Vector3 RandomVector3(float min, float max);
  static engine::Quaternion RandomQuaternion();
};

}  // namespace CorvalleTools::Core
