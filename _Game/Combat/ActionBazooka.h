#pragma once
#include "_Game/Combat/ProjectileAction.h"

namespace Gravelmarch {

// One projectile to the targets' average point, damaging them all.
class ActionBazooka : public ProjectileAction {
  GM_OBJECT(ActionBazooka, ProjectileAction)
 public:

  engine::Routine Playing(TargetList targetables, Receiver action, int index) const override;
};

}  // namespace Gravelmarch
