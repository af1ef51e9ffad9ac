#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

// Base of the components a canvas walks (graphics, masks, canvas groups): enabling or
// disabling one tells the canvases above that their draw order must be built again.
// Subclasses that override OnEnable or OnDisable call these first.
class UiBehaviour : public Behaviour {
  GM_OBJECT(UiBehaviour, Behaviour)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
