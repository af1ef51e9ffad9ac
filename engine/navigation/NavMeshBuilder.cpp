/*
 * Turns world-space triangles into the bytes of a single Detour tile. Settings are converted to
 * voxel units, triangles are marked by slope and rasterised, and the walkable space is filtered,
 * eroded and split into regions. Contours, polygons and a height detail mesh follow, each stage
 * reading the results of earlier ones, so their order is fixed. A failed stage ends the build with
 * an empty result and a reason.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/detail/NavMeshData.h"

namespace engine {

namespace {

// Each Recast type has its own free function; the overloads let one deleter serve them all, so
// early returns release whatever was allocated.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// The empty vector is what signals failure; the message is optional.
std::vector<std::uint8_t> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return {};
}

}  // namespace

std::vector<std::uint8_t> NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavMeshSettings& s,
                                                std::string* error) {
  if (geometry.triangleCount() == 0) return Fail(error, "no walkable geometry");
  // Both sizes are divisors below.
  if (s.cellSize <= 0.f || s.cellHeight <= 0.f) return Fail(error, "cell size must be positive");

  const int nv = static_cast<int>(geometry.vertices.size());
  const int nt = static_cast<int>(geometry.triangleCount());
  // Recast reads the vertices as a flat float array, which holds only while Vector3 is three
  // packed floats, as asserted below.
  const float* verts = &geometry.vertices[0].x;
  static_assert(sizeof(Vector3) == 3 * sizeof(float));

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so voxel rounding never grants more room or
  // step than asked. With 0.3 high cells, a height of 2 becomes 7 cells and a climb of 0.4 becomes
  // 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // The setting is a side length in cells while Recast wants an area: 8 becomes 64.
  cfg.minRegionArea = s.minRegionSize * s.minRegionSize;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6.f * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  // The grid size is computed from these bounds, so they come first.
  rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  // Slope test on both windings: level data need not agree on which side is up.
  const float minUp = std::cos(s.agentMaxSlope * Mathf::Deg2Rad);
  // Triangles start unwalkable and are still rasterised that way, so they can block space without
  // giving floor.
  std::vector<unsigned char> areas(nt, RC_NULL_AREA);
  for (int i = 0; i < nt; ++i) {
    if (!geometry.walkable[i]) continue;
    const Vector3& a = geometry.vertices[geometry.triangles[3 * i]];
    const Vector3& b = geometry.vertices[geometry.triangles[3 * i + 1]];
    const Vector3& c = geometry.vertices[geometry.triangles[3 * i + 2]];
    const Vector3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // The normal's upward share is the cosine of the slope. With a 45 degree limit minUp is about
    // 0.707, so a 30 degree slope (0.866) passes and a 60 degree one (0.5) does not. The length
    // test skips degenerate triangles before the division.
    if (len > 0.f && std::abs(n.y) / len >= minUp) areas[i] = RC_WALKABLE_AREA;
  }

  // False turns off Recast's logging and timers.
  rcContext ctx(false);
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail(error, "could not create the height field");
  if (!rcRasterizeTriangles(&ctx, verts, nv, geometry.triangles.data(), areas.data(), nt, *solid, cfg.walkableClimb))
    return Fail(error, "could not rasterise the geometry");
  // This filter can make low obstacles walkable, while the next two only remove spans. Run after
  // them, it could bring back spans they had ruled out.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail(error, "could not build the compact height field");
  // The compact field replaces the solid one, so its memory is released early.
  solid.reset();
  // Pulls the edges in by the agent's radius so its centre can walk right up to them. This
  // precedes the distance field and regions, which are built from the walkable area that is left.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail(error, "could not erode the walkable area");
  if (!rcBuildDistanceField(&ctx, *chf)) return Fail(error, "could not build the distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return Fail(error, "could not build regions");

  RecastPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return Fail(error, "could not build contours");
  RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
    return Fail(error, "could not build the polygon mesh");
  RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  // Samples heights from the compact field, which therefore has to stay alive until here.
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return Fail(error, "could not build the detail mesh");
  if (pmesh->npolys == 0) return Fail(error, "no walkable area");
  // Polygons store 16-bit vertex indices, and 0xffff is reserved to mean no vertex.
  if (pmesh->nverts >= 0xffff) return Fail(error, "too many vertices for one tile");

  // Recast leaves the flags for the caller to fill, and Detour's query filters select polygons by
  // them.
  for (int i = 0; i < pmesh->npolys; ++i)
    pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? NavMeshData::kWalkFlag : 0;

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These three are in world units, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  std::memcpy(params.bmin, pmesh->bmin, sizeof(params.bmin));
  std::memcpy(params.bmax, pmesh->bmax, sizeof(params.bmax));
  // Polygon vertices are stored in cells; these sizes and bmin turn them back into world
  // positions.
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return Fail(error, "could not create the navigation data");
  std::vector<std::uint8_t> bytes(data, data + size);
  // Detour allocated the buffer, so it is copied out and released with Detour's own function.
  dtFree(data);
  return bytes;
}

}  // namespace engine
