#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace Gravelmarch {

// Something the player interacts with; quests waiting on it listen to Interacted.
class InteractiveObject : public engine::Behaviour {
  GM_OBJECT(InteractiveObject, engine::Behaviour)
 public:
  engine::Event<InteractiveObject*> Interacted;

  virtual void Interact() { Interacted.Raise(this); }
};

}  // namespace Gravelmarch
