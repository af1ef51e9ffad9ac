/*
 * Sends a single projectile record carrying the whole target list and finishes without waiting.
 */
#include "_Game/Combat/ActionRocket.h"

namespace Gravelmarch {

GM_REGISTER(ActionRocket, "Gravelmarch.ActionRocket") {
  t.Field("UseSpecialMuzzles", &ActionRocket::UseSpecialMuzzles);
}

engine::Routine ActionRocket::Playing(TargetList targetables, Receiver action, int index) const {
  // The flag changes only the record's mode; targets, delay and damage argument stay the same.
  const CustomData::Modes mode = UseSpecialMuzzles ? CustomData::Modes::SpecialProjectiles : CustomData::Modes::Projectile;
  if (action) action(CustomData(mode, Prefab, engine::Vector3(0.f), index, Delay, targetables, ApplyDamage()));
  co_return;
}

}  // namespace Gravelmarch
