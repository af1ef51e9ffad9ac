/*
 * Sends an engage record, waits, deals Hits rounds of damage with a wait after each, then sends
 * the back record and waits again. With the defaults it takes 0.25 + 3 x 0.2 + 0.25 = 1.1 seconds.
 */
#include "_Game/Combat/ActionMelee.h"

namespace Gravelmarch {

GM_REGISTER(ActionMelee, "Gravelmarch.ActionMelee") {
  t.Field("DamagePerHit", &ActionMelee::DamagePerHit);
  t.Field("Hits", &ActionMelee::Hits);
  t.Field("HitDelay", &ActionMelee::HitDelay);
  t.Field("EngageDuration", &ActionMelee::EngageDuration);
  t.Field("BackDuration", &ActionMelee::BackDuration);
}

engine::Routine ActionMelee::Playing(TargetList targetables, Receiver action, int index) const {
  const engine::Vector3 none(0.f);
  if (action) action(CustomData(CustomData::Modes::Engage, Prefab, none, index, Delay, targetables, EngageDuration));
  co_await engine::WaitForSeconds(EngageDuration);
  for (int hit = 0; hit < Hits; ++hit) {
    // Damage and timing don't depend on the receiver; without one only the records are left out.
    if (action) action(CustomData(CustomData::Modes::Muzzle, Prefab, none, index, Delay, targetables));
    DamageAll(targetables, DamagePerHit);
    co_await engine::WaitForSeconds(HitDelay);
  }
  if (action) action(CustomData(CustomData::Modes::Back, Prefab, none, index, Delay, targetables, BackDuration));
  co_await engine::WaitForSeconds(BackDuration);
}

}  // namespace Gravelmarch
