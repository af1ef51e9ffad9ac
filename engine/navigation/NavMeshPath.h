#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A computed route over the navigation mesh: its status and the corners to walk through,
// the start first. A partial path ends at the reachable point closest to the goal.
class NavMeshPath {
 public:
  NavMeshPathStatus status() const { return status_; }
  const std::vector<Vector3>& corners() const { return corners_; }
  void ClearCorners();
  // Sum of the straight segments between the corners.
  float Length() const;

 private:
  friend class NavMeshData;
  friend class NavMeshAgent;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
  std::vector<Vector3> corners_;
  std::vector<std::uint64_t> polygons_;  // the mesh polygons crossed, for agents
  Vector3 goal_{0.f};                    // the end actually reached on the mesh
};

// Result of a point search on the mesh.
struct NavMeshHit {
  Vector3 position{0.f};
  float distance = 0.f;
  bool hit = false;
};

}  // namespace engine
