/*
 * Forwards static queries to the navigation module's current mesh data, and reports failure when
 * there is none.
 */
#include "engine/navigation/NavMesh.h"

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/detail/NavMeshData.h"

namespace engine {

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
  NavigationModule& module = NavigationModule::Get();
  NavMeshData* data = module.data();
  if (!data) {
    path.ClearCorners();
    return false;
  }
  return data->FindPath(from, to, module.settings().searchExtents, path);
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
  hit = {};
  NavMeshData* data = NavigationModule::Get().data();
  // The negated comparison turns away NaN as well as negative distances.
  if (!data || !(maxDistance >= 0.f)) return false;
  Vector3 nearest;
  if (!data->Nearest(source, Vector3(maxDistance), &nearest)) return false;
  const float distance = glm::distance(source, nearest);
  // The search covers a box, whose corners lie farther out than maxDistance: with a limit of 1, an
  // offset of (0.9, 0.9, 0) is 1.27 away and is refused.
  if (distance > maxDistance) return false;
  hit.position = nearest;
  hit.distance = distance;
  hit.hit = true;
  return true;
}

bool NavMesh::Rebuild() { return NavigationModule::Get().Rebuild(); }

bool NavMesh::exists() { return NavigationModule::Get().data() != nullptr; }

}  // namespace engine
