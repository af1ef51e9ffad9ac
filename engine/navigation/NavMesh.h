#pragma once
#include "engine/math/Types.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// Queries on the current engine's navigation mesh.
class NavMesh {
 public:
  // A path between the mesh points nearest to `from` and `to`. False (path invalid) when
  // either point is off the mesh; true with a partial path when `to` cannot be reached.
  static bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
  // The mesh point nearest to `source` within `maxDistance`.
  static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
  // Builds the mesh now from the loaded scenes.
  static bool Rebuild();
  static bool exists();
};

}  // namespace engine
