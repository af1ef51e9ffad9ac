#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

class Squad;

// The player's avatar: owns the player's squad. (Its input wiring lives with the walk.)
class PlayerCharacter : public engine::Behaviour {
  GM_OBJECT(PlayerCharacter, engine::Behaviour)
 public:
  engine::Ref<Gravelmarch::Squad> Squad;

  // Player input on or off; the level turns it on when play starts and off at the portal.
  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool enabled);

 private:
  bool _isEnabled = false;
};

}  // namespace Gravelmarch
