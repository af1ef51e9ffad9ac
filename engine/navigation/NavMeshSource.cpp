/*
 * Turns level shapes into world-space build geometry and marks the navigation mesh out of date
 * when a source is created or destroyed. Editing the fields afterwards marks nothing by itself.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/math/Matrix.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/object/Transform.h"

namespace engine {

GM_REGISTER(NavMeshSource, "NavMeshSource") {
  t.Field("walkable", &NavMeshSource::walkable);
  t.Field("center", &NavMeshSource::center);
  t.Field("size", &NavMeshSource::size);
  t.Field("vertices", &NavMeshSource::vertices);
}

// The level changed: the mesh is rebuilt when next needed.
NavMeshSource::NavMeshSource() { NavigationModule::MarkDirtyIfPresent(); }
NavMeshSource::~NavMeshSource() { NavigationModule::MarkDirtyIfPresent(); }

void NavMeshSource::AppendTo(NavMeshGeometry& geometry) const {
  // Without a transform the shape is taken as already in world space.
  const Matrix4x4 world = transform() ? transform()->localToWorldMatrix() : Matrix::Identity();
  // Skipped only when all three sizes are 0, so a flat box still counts.
  if (size != Vector3(0.f)) geometry.AddBox(world * Matrix::TRS(center, Quaternion(1.f, 0.f, 0.f, 0.f), size), walkable);
  // Leftover vertices are ignored: 7 vertices give two triangles.
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
    geometry.AddTriangle(Matrix::MultiplyPoint3x4(world, vertices[i]), Matrix::MultiplyPoint3x4(world, vertices[i + 1]),
                         Matrix::MultiplyPoint3x4(world, vertices[i + 2]), walkable);
}

}  // namespace engine
