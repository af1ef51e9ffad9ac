#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuad.h"

namespace engine {

// The quads an image draws over `rect` (its rect, pivot at `pivot`), in rect space:
//  - Simple: one quad over the rect (fitted to the sprite's aspect with preserveAspect,
//    around the pivot);
//  - Sliced: nine quads (preserveAspect does not apply), the sprite's borders kept at their size in canvas units
//    (pixels * canvas reference pixels per unit / sprite pixels per unit) and shrunk
//    together when the rect is smaller than both borders; empty parts are left out;
//  - Filled: Horizontal (origin 0 left, 1 right), Vertical (0 bottom, 1 top) cut the quad
//    at fillAmount; Radial360 (origin 0 bottom, 1 right, 2 top, 3 left) sweeps from the
//    centre, clockwise or not, one quad per quarter; the cut in a quarter is at the angle
//    fillAmount gives in the quarter's unit square, as the texture sees it. Radial180
//    (origin 0 bottom, 1 left, 2 top, 3 right) sweeps half a turn around that edge's middle,
//    Radial90 (origin 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right) a quarter turn
//    around that corner;
//  - Tiled: the sprite repeated at its size in canvas units from the lower left, the last
//    row and column cropped; a sprite with borders keeps them as Sliced does and repeats its
//    centre. At most 16384 tiles: smaller tiles are grown to fit.
// Without a sprite the uvs span 0..1.
void BuildImageQuads(const Image& image, const Rect& rect, Vector2 pivot, float referencePixelsPerUnit,
                     std::vector<UiQuad>& out);

}  // namespace engine
