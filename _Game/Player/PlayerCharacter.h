#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace InputUtils {
class Joystick;
}

namespace Gravelmarch {

class Squad;
class WalkController;

// The player's avatar: owns the player's squad, and while enabled feeds each joystick value
// to the walk on the same object.
class PlayerCharacter : public engine::Behaviour {
  GM_OBJECT(PlayerCharacter, engine::Behaviour)
 public:
  engine::Ref<Gravelmarch::Squad> Squad;

  // Player input on or off; the level turns it on when play starts and off at the portal.
  bool IsEnabled() const { return _isEnabled; }
  void SetIsEnabled(bool value);

  InputUtils::Joystick* Joystick();
  Gravelmarch::WalkController* WalkController();

  void OnDestroy() override;

 private:
  void Unsubscribe();

  bool _isEnabled = false;
  engine::Ref<InputUtils::Joystick> joystick_;
  engine::Ref<Gravelmarch::WalkController> walk_;
  engine::EventToken input_ = 0;
};

}  // namespace Gravelmarch
