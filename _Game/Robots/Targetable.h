#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

class Robot;

// Marks a robot as a valid target and counts the robots aiming at it.
class Targetable : public engine::Behaviour {
  GM_OBJECT(Targetable, engine::Behaviour)
 public:
  engine::Ref<Gravelmarch::Robot> Robot;
  bool _isTargetable = true;
  int TargetedByCount = 0;

  engine::Event<bool> Status;

  bool IsTargetable() const { return _isTargetable; }
  // A change resets the count: death and a new life start with nobody aiming.
  void SetIsTargetable(bool value);
};

}  // namespace Gravelmarch
