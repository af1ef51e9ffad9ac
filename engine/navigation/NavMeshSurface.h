#pragma once
#include <string>

#include "engine/object/Component.h"

namespace engine {

// Points the level at a baked navigation mesh (a file under assets/, e.g.
// "NavMeshes/Level1.navmesh"). Without one the mesh is built from the NavMeshSources.
class NavMeshSurface : public Component {
  GM_OBJECT(NavMeshSurface, Component)
 public:
  NavMeshSurface();
  ~NavMeshSurface() override;

  std::string bakedFile;
};

}  // namespace engine
