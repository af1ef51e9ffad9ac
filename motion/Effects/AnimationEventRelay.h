#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/PersistentEvent.h"

namespace QxTools {

// Turns two animation events, called by name from clips, into callback lists set in the data.
class AnimationEventRelay : public engine::Behaviour {
  GM_OBJECT(AnimationEventRelay, engine::Behaviour)
 public:
  engine::PersistentEvent<> _event;
  engine::PersistentEvent<> _event2;

  void LaunchEvent() { _event.Raise(); }
  void LaunchEvent2() { _event2.Raise(); }
};

}  // namespace QxTools
