#pragma once
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips its object's children to its rect (axis-aligned on screen), without the stencil.
class RectMask2D : public UiBehaviour {
  GM_OBJECT(RectMask2D, UiBehaviour)
};

}  // namespace engine
