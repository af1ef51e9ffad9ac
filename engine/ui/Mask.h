#pragma once
#include "engine/ui/UiBehaviour.h"

namespace engine {

// Clips its object's children to its graphic's shape through the stencil buffer. The
// graphic itself shows only with showMaskGraphic. Needs a graphic on the same object.
class Mask : public UiBehaviour {
  GM_OBJECT(Mask, UiBehaviour)
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
