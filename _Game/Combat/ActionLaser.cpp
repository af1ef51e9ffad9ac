/*
 * Sends one projectile record with the whole target list, even an empty one, and finishes without
 * waiting.
 */
#include "_Game/Combat/ActionLaser.h"

namespace Gravelmarch {

GM_REGISTER(ActionLaser, "Gravelmarch.ActionLaser") {}

engine::Routine ActionLaser::Playing(TargetList targetables, Receiver action, int index) const {
  if (action)
    action(CustomData(CustomData::Modes::Projectile, Prefab, engine::Vector3(0.f), index, Delay, targetables,
                      ApplyDamage()));
  co_return;
}

}  // namespace Gravelmarch
