#pragma once
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Component.h"

namespace engine {

struct NavMeshGeometry;

// Marks level geometry for the navigation mesh build: a box (when `size` is not zero) and/or
// a list of triangles (every three `vertices` one triangle), both in the object's local space.
// Non-walkable sources only block. Inactive objects count too: the mesh describes the level,
// and editor-only shapes are switched off at run time.
class NavMeshSource : public Component {
  GM_OBJECT(NavMeshSource, Component)
 public:
  NavMeshSource();
  ~NavMeshSource() override;

  bool walkable = true;
  Vector3 center{0.f};
  Vector3 size{0.f};
  std::vector<Vector3> vertices;

  void AppendTo(NavMeshGeometry& geometry) const;
};

}  // namespace engine
