/*
 * Registers the settings fields under their serialized names and hands out the project's settings,
 * with the member initialisers as fallback when no asset loads.
 */
#include "engine/navigation/NavMeshSettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Engine.h"

namespace engine {

GM_REGISTER(NavMeshSettings, "NavMeshSettings") {
  t.Field("agentRadius", &NavMeshSettings::agentRadius);
  t.Field("agentHeight", &NavMeshSettings::agentHeight);
  t.Field("agentMaxClimb", &NavMeshSettings::agentMaxClimb);
  t.Field("agentMaxSlope", &NavMeshSettings::agentMaxSlope);
  t.Field("cellSize", &NavMeshSettings::cellSize);
  t.Field("cellHeight", &NavMeshSettings::cellHeight);
  t.Field("minRegionSize", &NavMeshSettings::minRegionSize);
  t.Field("searchExtents", &NavMeshSettings::searchExtents);
  t.Field("maxSearchNodes", &NavMeshSettings::maxSearchNodes);
}

const NavMeshSettings& NavMeshSettings::Project() {
  // Static because a reference to it is returned. The asset is looked up on each call, so
  // NavigationModule keeps the result until its mesh goes out of date.
  static const NavMeshSettings defaults;
  const auto* loaded = Resources::Load<NavMeshSettings>("NavMeshSettings");
  return loaded ? *loaded : defaults;
}

}  // namespace engine
