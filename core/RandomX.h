#pragma once
#include <vector>

#include "engine/math/Ray.h"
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
  // A ray from `origin` tilted off `direction` by two angles drawn in the range (degrees)
  // along two axes square to it. The ray keeps a unit direction, so `length` only scales
  // the vector before it is normalised.
  static engine::Ray RandomRay(engine::Vector3 origin, engine::Vector3 direction, engine::Vector2 angleRange,
                               float length);
  // `dir` plus a sideways offset at a whole-degree bearing around it, sized by tan of the
  // tilt: `angle` degrees, or up to `angle` when `allowSmaller` is set.
  static engine::Vector3 RandomVector3(engine::Vector3 dir, float angle, bool allowSmaller);
  static engine::Quaternion RandomQuaternion();
};

}  // namespace CorvalleTools::Core
