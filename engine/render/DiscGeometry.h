#pragma once
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Types.h"
#include "engine/render/DrawList.h"

namespace engine {

class Disc;

// The triangles of one disc shape kept between frames: the outline (sines and cosines) is
// rebuilt only when the shape's parameters change, the world copy only when the matrix does.
class DiscGeometry {
 public:
  // Appends the shape's triangles placed by `model`.
  void AppendTo(std::vector<DrawVertex>& out, const Disc& disc, const Matrix4x4& model);
  // Times the outline was built (tests).
  int builds() const { return builds_; }

 private:
  struct Shape {
    int type = -1;
    float radius = 0.f, thickness = 0.f, start = 0.f, end = 0.f;
    Color32 color;
    bool operator==(const Shape& o) const {
      return type == o.type && radius == o.radius && thickness == o.thickness && start == o.start && end == o.end &&
             color.r == o.color.r && color.g == o.color.g && color.b == o.color.b && color.a == o.color.a;
    }
  };
  void Build(const Shape& shape);

  Shape shape_;
  std::vector<DrawVertex> local_;  // in the object's XY plane
  std::vector<DrawVertex> world_;
  Matrix4x4 model_{0.f};
  bool worldValid_ = false;
  int builds_ = 0;
};

}  // namespace engine
