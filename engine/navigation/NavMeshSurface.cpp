/*
 * Registers the baked file name and marks the navigation mesh out of date when a surface is
 * created or destroyed.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavigationModule.h"

namespace engine {

GM_REGISTER(NavMeshSurface, "NavMeshSurface") { t.Field("bakedFile", &NavMeshSurface::bakedFile); }

NavMeshSurface::NavMeshSurface() { NavigationModule::MarkDirtyIfPresent(); }
NavMeshSurface::~NavMeshSurface() { NavigationModule::MarkDirtyIfPresent(); }

}  // namespace engine
