#pragma once
#include "engine/assets/Asset.h"
#include "engine/math/Types.h"

namespace engine {

// Project-wide navigation settings: the one agent size the mesh is built for, and the
// voxel resolution of the build. Loaded from assets/Resources/NavMeshSettings.json when present.
class NavMeshSettings : public Asset {
  GM_OBJECT(NavMeshSettings, Asset)
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.f;  // degrees
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  int minRegionSize = 4;  // cells along a side; smaller islands are dropped
  // Half size of the box searched around a point to find the mesh under it.
  Vector3 searchExtents{1.f, 2.f, 1.f};
  int maxSearchNodes = 4096;

  // The project's settings, or the defaults when no file is given.
  static const NavMeshSettings& Project();
};

}  // namespace engine
