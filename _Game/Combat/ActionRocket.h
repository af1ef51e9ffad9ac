#pragma once
#include "_Game/Combat/ProjectileAction.h"

namespace Gravelmarch {

// One projectile per target, from the special muzzles when asked.
class ActionRocket : public ProjectileAction {
  GM_OBJECT(ActionRocket, ProjectileAction)
 public:
  bool UseSpecialMuzzles = false;

  engine::Routine Playing(TargetList targetables, Receiver action, int index) const override;
};

}  // namespace Gravelmarch
