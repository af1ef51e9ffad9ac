#pragma once
#include <array>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Types.h"
#include "engine/render/DrawList.h"

namespace engine {

// How a UI image covers its rect, in the rect's own 0..1 square.
struct ImageShape {
  enum class Kind { Simple, Sliced, Horizontal, Vertical, Radial90, Radial180, Radial360 };
  Kind kind = Kind::Simple;
  int origin = 0;         // fill origin (see Image::fillOrigin)
  bool clockwise = true;  // radial fills
  float amount = 1.f;     // 0..1 of the fill shown
  // Sliced: the unstretched edges as fractions of the rect (left, bottom, right, top) and
  // of the texture region.
  Vector4 border{0.f};
  Vector4 uvBorder{0.f};
  Vector4 uv{0.f, 0.f, 1.f, 1.f};  // texture region: u0, v0, u1, v1
};

// Triangles (three vertices each) for an image whose rect has the given world corners:
// lower left, upper left, upper right, lower right.
void MeshImage(std::vector<DrawVertex>& out, const std::array<Vector3, 4>& corners, const ImageShape& shape,
               Color32 color);

}  // namespace engine
