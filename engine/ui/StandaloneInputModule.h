#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

// The standard input module of an event system: turns touches and the mouse into pointer
// events. For now only its presence counts.
class StandaloneInputModule : public Behaviour {
  GM_OBJECT(StandaloneInputModule, Behaviour)
};

}  // namespace engine
