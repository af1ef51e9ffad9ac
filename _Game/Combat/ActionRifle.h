#pragma once
#include "_Game/Combat/CombatAction.h"

namespace Gravelmarch {

// A burst of shots, each damaging every target at once.
class ActionRifle : public CombatAction {
  GM_OBJECT(ActionRifle, CombatAction)
 public:
  float DamagePerShot = 10.f;
  int Shots = 3;
  float ShootDelay = 0.2f;
  bool UseSpecialMuzzles = false;

  engine::Routine Playing(TargetList targetables, Receiver action, int index) const override;
};

}  // namespace Gravelmarch
