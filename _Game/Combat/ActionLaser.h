#pragma once
#include "_Game/Combat/ProjectileAction.h"

namespace Gravelmarch {

// One projectile per target.
class ActionLaser : public ProjectileAction {
  GM_OBJECT(ActionLaser, ProjectileAction)
 public:

  engine::Routine Playing(TargetList targetables, Receiver action, int index) const override;
};

}  // namespace Gravelmarch
