#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Lets the event system hit-test the canvas on its object: the topmost graphic under a
// screen point that is active, enabled, a raycast target, inside its masks and clips, and
// not under a canvas group that lets raycasts through. Nested canvases are tested as
// part of their root canvas.
class GraphicRaycaster : public Behaviour {
  GM_OBJECT(GraphicRaycaster, Behaviour)
 public:
  // Fills `out` and returns true on a hit. Without `refreshGeometry`, against the geometry
  // of the canvas's last refresh (see Canvas::drawOrder).
  bool Raycast(Vector2 screen, RaycastResult& out, bool refreshGeometry = true) const;
};

}  // namespace engine
