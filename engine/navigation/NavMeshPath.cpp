/*
 * Resets a path to the invalid state and measures its length along the corners that NavMeshData
 * fills in.
 */
#include "engine/navigation/NavMeshPath.h"

#include <glm/geometric.hpp>

namespace engine {

void NavMeshPath::ClearCorners() {
  status_ = NavMeshPathStatus::PathInvalid;
  corners_.clear();
  polygons_.clear();
}

float NavMeshPath::Length() const {
  float total = 0.f;
  // Starting at 1 makes an empty or one-corner path measure 0.
  for (std::size_t i = 1; i < corners_.size(); ++i) total += glm::distance(corners_[i - 1], corners_[i]);
  return total;
}

}  // namespace engine
