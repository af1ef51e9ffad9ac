/*
 * Caches a disc's triangles in two stages, local outline and world copy, and appends the world
 * copy to the frame's vertices. Building a new outline invalidates the world copy, so a change of
 * shape refreshes both.
 */
#include "engine/render/DiscGeometry.h"

#include <algorithm>
#include <cstring>

#include "engine/math/Matrix.h"
#include "engine/render/Disc.h"
#include "engine/render/ShapeMesher.h"

namespace engine {

void DiscGeometry::Build(const Shape& shape) {
  shape_ = shape;
  local_.clear();
  ShapeMesher::DiscOutline(local_, static_cast<DiscType>(shape.type), shape.radius, shape.thickness, shape.start,
                           shape.end, shape.color);
  worldValid_ = false;
  ++builds_;
}

void DiscGeometry::AppendTo(std::vector<DrawVertex>& out, const Disc& disc, const Matrix4x4& model) {
  const Shape shape{static_cast<int>(disc.type), disc.radius, disc.thickness, disc.angRadiansStart,
                    disc.angRadiansEnd, Color32(disc.color)};
  // The count forces a first build whatever the parameters.
  if (builds_ == 0 || !(shape == shape_)) Build(shape);
  // Compares bytes, so any bitwise difference in the matrix triggers a new copy.
  if (!worldValid_ || std::memcmp(&model, &model_, sizeof model) != 0) {
    world_.resize(local_.size());
    for (std::size_t i = 0; i < local_.size(); ++i)
      world_[i] = {Matrix::MultiplyPoint3x4(model, local_[i].position), local_[i].uv, local_[i].color};
    model_ = model;
    worldValid_ = true;
  }
  out.insert(out.end(), world_.begin(), world_.end());
}

}  // namespace engine
