#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace QxTools {

// Turns two animation events, called by name from clips, into callback lists.
class AnimationEventRelay : public engine::Behaviour {
  GM_OBJECT(AnimationEventRelay, engine::Behaviour)
 public:
  engine::Event<> _event;
  engine::Event<> _event2;

  void LaunchEvent() { _event.Raise(); }
  void LaunchEvent2() { _event2.Raise(); }
};

}  // namespace QxTools
