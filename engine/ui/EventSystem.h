#pragma once
#include "engine/object/Behaviour.h"

namespace engine {

class StandaloneInputModule;

// The scene's UI event system. For now only its presence counts: pointer dispatch through
// it arrives with the UI hit-testing.
class EventSystem : public Behaviour {
  GM_OBJECT(EventSystem, Behaviour)
 public:
  // The first enabled event system of the loaded scenes, or none.
  static EventSystem* current();
  // The input module on this event system's object, or none.
  StandaloneInputModule* currentInputModule() const;
};

}  // namespace engine
