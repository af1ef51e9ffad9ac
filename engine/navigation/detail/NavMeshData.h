#pragma once
// Internal to engine/navigation (and the benchmarks): the only header that exposes Detour.
#include <cstdint>
#include <memory>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/math/Types.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// A loaded navigation mesh and its query object.
class NavMeshData {
 public:
  static constexpr unsigned short kWalkFlag = 1;
  static constexpr int kMaxPathPolygons = 512;
  static constexpr int kMaxCorners = 256;

  // Null when the bytes are not navigation mesh data.
  static std::unique_ptr<NavMeshData> FromBytes(const std::vector<std::uint8_t>& bytes, int maxSearchNodes);
  NavMeshData() = default;
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // The polygon nearest to `point` within the half extents, 0 when none.
  dtPolyRef Nearest(Vector3 point, Vector3 extents, Vector3* onMesh = nullptr) const;
  bool FindPath(Vector3 from, Vector3 to, Vector3 extents, NavMeshPath& path) const;
  // Corners of the path through `polygons` from `from` to `to` (both on the mesh).
  void StraightPath(Vector3 from, Vector3 to, const dtPolyRef* polygons, int count, std::vector<Vector3>& out) const;

  dtNavMesh& mesh() const { return *mesh_; }
  dtNavMeshQuery& query() const { return *query_; }
  const dtQueryFilter& filter() const { return filter_; }

 private:
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  // Reused between queries so a path costs no buffer set-up (one thread).
  mutable std::vector<dtPolyRef> polygonScratch_ = std::vector<dtPolyRef>(kMaxPathPolygons);
  mutable std::vector<float> cornerScratch_ = std::vector<float>(3 * kMaxCorners);
};

}  // namespace engine
