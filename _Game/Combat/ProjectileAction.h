#pragma once
#include "_Game/Combat/CombatAction.h"

namespace Gravelmarch {

// Base of the actions whose damage travels with a projectile and lands on its arrival.
class ProjectileAction : public CombatAction {
  GM_OBJECT(ProjectileAction, CombatAction)
 public:
  float Damage = 50.f;

  // Waits the template's flight time, then the cooldown.
  engine::Routine Cooldowning() const override;
  // The damage callback carried by the record.
  DelayedAction ApplyDamage() const;
};

}  // namespace Gravelmarch
