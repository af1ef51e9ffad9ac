#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Types.h"

namespace CorvalleTools::Core {

class QuaternionX {
 public:
  static bool IsEqualTo(const engine::Quaternion& q, const engine::Quaternion& other, float tolerance) {
    float dot = q.x * other.x + q.y * other.y + q.z * other.z + q.w * other.w;
    float angle = std::fabs(dot) > 1.f - 1e-6f ? 0.f
                                                  : 2.f * std::acos(std::min(std::fabs(dot), 1.f)) * 57.29578f;
    return angle <= std::fabs(tolerance);
  }
  static engine::Quaternion RandomQuaternion() {
    return engine::Quat::Euler(engine::Vector3(engine::Random::Range(-180.f, 180.f),
                                               engine::Random::Range(-180.f, 180.f),
                                               engine::Random::Range(-180.f, 180.f)));
  }
};

}  // namespace CorvalleTools::Core
