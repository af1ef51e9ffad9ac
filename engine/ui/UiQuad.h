#pragma once
#include <array>

#include "engine/math/Types.h"

namespace engine {

struct UiVertex {
  Vector2 position{0.f};  // in the graphic's rect space (its RectTransform's local space)
  Vector2 uv{0.f};        // texture coordinates 0..1 from the lower left
};

// Four corners of a convex (possibly degenerate) quad, in order around it; draw it as the
// triangles 0-1-2 and 2-3-0 with face culling off, since radial fills wind both ways.
struct UiQuad {
  std::array<UiVertex, 4> v;
};

}  // namespace engine
