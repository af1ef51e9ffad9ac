#pragma once
#include "engine/math/Types.h"

namespace engine {
struct Collision;
}

namespace CorvalleTools::Core {

// Summaries of a collision's contact points. With no contacts (as on exit) both give zero.
class CollisionX {
 public:
  // The mean of the contact normals, normalised.
  static engine::Vector3 GetAverageNormal(const engine::Collision& collision);
  // The mean of the contact points.
  static engine::Vector3 GetAverageCenter(const engine::Collision& collision);
};

}  // namespace CorvalleTools::Core
