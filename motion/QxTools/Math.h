#pragma once
#include <vector>

#include "engine/math/Types.h"

namespace QxTools {

class Math {
 public:
  // Mean of the values; not-a-number for an empty list.
  static float Moyenne(const std::vector<float>& values);
  static engine::Vector3 Moyenne(const std::vector<engine::Vector3>& values);
  // An index drawn with probability proportional to its weight; -1 for no weights.
  static int RandomIndex(const std::vector<float>& weights);
};

}  // namespace QxTools
