/*
 * Wraps a Detour mesh and query: FromBytes loads a single-tile mesh from raw bytes, and FindPath
 * turns two world points into a NavMeshPath. A search first snaps both ends to polygons, then
 * finds the polygon corridor, then pulls it straight into corners. The scratch buffers are shared
 * by const methods, so one instance must not serve two threads at once.
 */
#include "engine/navigation/detail/NavMeshData.h"

#include <cstring>

#include <recastnavigation/DetourAlloc.h>

namespace engine {

namespace {
// Detour takes points as three consecutive floats. The reference must be mutable, which is why the
// methods here take their points by value.
float* F(Vector3& v) { return &v.x; }
}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::FromBytes(const std::vector<std::uint8_t>& bytes, int maxSearchNodes) {
  if (bytes.size() < sizeof(dtMeshHeader)) return nullptr;
  auto data = std::make_unique<NavMeshData>();
  data->mesh_ = dtAllocNavMesh();
  data->query_ = dtAllocNavMeshQuery();
  // Early returns need no clean-up: the destructor frees whatever was allocated, and Detour's free
  // functions accept null.
  if (!data->mesh_ || !data->query_) return nullptr;
  // Detour owns the tile memory from here (DT_TILE_FREE_DATA) and frees it with dtFree.
  auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM));
  if (!copy) return nullptr;
  std::memcpy(copy, bytes.data(), bytes.size());
  if (dtStatusFailed(data->mesh_->init(copy, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA))) {
    // A failed init has not taken over the buffer, so it must be freed here.
    dtFree(copy);
    return nullptr;
  }
  if (dtStatusFailed(data->query_->init(data->mesh_, maxSearchNodes))) return nullptr;
  // Only polygons carrying the walk flag can be found or crossed.
  data->filter_.setIncludeFlags(kWalkFlag);
  data->filter_.setExcludeFlags(0);
  return data;
}

NavMeshData::~NavMeshData() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

dtPolyRef NavMeshData::Nearest(Vector3 point, Vector3 extents, Vector3* onMesh) const {
  dtPolyRef ref = 0;
  Vector3 nearest(point);
  // A search that finds nothing still succeeds and leaves ref at 0, so callers must test the
  // result; onMesh is written only on a hit.
  if (dtStatusFailed(query_->findNearestPoly(F(point), F(extents), &filter_, &ref, F(nearest)))) return 0;
  if (ref && onMesh) *onMesh = nearest;
  return ref;
}

bool NavMeshData::FindPath(Vector3 from, Vector3 to, Vector3 extents, NavMeshPath& path) const {
  path.ClearCorners();
  Vector3 start, end;
  const dtPolyRef startRef = Nearest(from, extents, &start);
  const dtPolyRef endRef = Nearest(to, extents, &end);
  // start and end are unset when their search fails, so they must not be read before this check.
  if (!startRef || !endRef) return false;

  dtPolyRef* polys = polygonScratch_.data();
  int count = 0;
  const dtStatus status = query_->findPath(startRef, endRef, F(start), F(end), &filter_, polys, &count, kMaxPathPolygons);
  if (dtStatusFailed(status) || count == 0) return false;
  // When the goal can't be reached, Detour returns the way to the polygon nearest to it. A
  // corridor cut off at kMaxPathPolygons also ends on another polygon and so counts as partial.
  const bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  // Moves end onto the last polygon reached, so the corners and goal_ stop there rather than at
  // the unreachable goal.
  if (partial) query_->closestPointOnPoly(polys[count - 1], F(end), F(end), nullptr);

  StraightPath(start, end, polys, count, path.corners_);
  // The status is still PathInvalid from ClearCorners here.
  if (path.corners_.empty()) return false;
  path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  // Copied because the next search overwrites the scratch buffer.
  path.polygons_.assign(polys, polys + count);
  path.goal_ = end;
  return true;
}

void NavMeshData::StraightPath(Vector3 from, Vector3 to, const dtPolyRef* polygons, int count,
                               std::vector<Vector3>& out) const {
  float* corners = cornerScratch_.data();
  int n = 0;
  out.clear();
  if (dtStatusFailed(query_->findStraightPath(F(from), F(to), polygons, count, corners, nullptr, nullptr, &n,
                                              kMaxCorners)))
    return;
  // Corners are packed as x, y, z: corner 2 sits at indices 6 to 8.
  for (int i = 0; i < n; ++i) out.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
}

}  // namespace engine
