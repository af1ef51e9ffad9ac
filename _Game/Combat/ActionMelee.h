#pragma once
#include "_Game/Combat/CombatAction.h"

namespace Gravelmarch {

// A lunge to the target, a series of hits, and the way back.
class ActionMelee : public CombatAction {
  GM_OBJECT(ActionMelee, CombatAction)
 public:
  float DamagePerHit = 10.f;
  int Hits = 3;
  float HitDelay = 0.2f;
  float EngageDuration = 0.25f;
  float BackDuration = 0.25f;

  engine::Routine Playing(TargetList targetables, Receiver action, int index) const override;
};

}  // namespace Gravelmarch
