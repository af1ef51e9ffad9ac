#pragma once
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;
class StandaloneInputModule;

// The UI's event system. Of the enabled ones, the first enabled runs (its input module
// routes the pointers each frame); the others wait until it goes away.
class EventSystem : public Behaviour {
  GM_OBJECT(EventSystem, Behaviour)
 public:
  // Pixels a press must travel before it becomes a drag.
  int pixelDragThreshold = 10;

  // The event system that runs, or none.
  static EventSystem* current();
  // The input module on this event system's object, or none.
  StandaloneInputModule* currentInputModule() const;

  // The topmost UI graphic under a screen point, over every canvas with an enabled
  // graphic raycaster, in hit order (the reverse of draw order).
  static bool RaycastTopmost(Vector2 screen, RaycastResult& out);
  // The same over a precomputed list of root canvases in draw order, optionally against
  // their last refreshed geometry.
  static bool RaycastTopmost(Vector2 screen, RaycastResult& out, const std::vector<Canvas*>& canvasesInDrawOrder,
                             bool refreshGeometry = true);

  // Whether the pointer (a finger id, or -1 for the mouse) is over a UI graphic now.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace engine
