/*
 * Deals damage in a burst, sending one muzzle record per shot just before its damage.
 */
#include "_Game/Combat/ActionRifle.h"

namespace Gravelmarch {

GM_REGISTER(ActionRifle, "Gravelmarch.ActionRifle") {
  t.Field("DamagePerShot", &ActionRifle::DamagePerShot);
  t.Field("Shots", &ActionRifle::Shots);
  t.Field("ShootDelay", &ActionRifle::ShootDelay);
  t.Field("UseSpecialMuzzles", &ActionRifle::UseSpecialMuzzles);
}

engine::Routine ActionRifle::Playing(TargetList targetables, Receiver action, int index) const {
  const CustomData::Modes mode = UseSpecialMuzzles ? CustomData::Modes::SpecialMuzzle : CustomData::Modes::Muzzle;
  for (int shot = 0; shot < Shots; ++shot) {
    if (action) action(CustomData(mode, Prefab, engine::Vector3(0.f), index, Delay, targetables));
    DamageAll(targetables, DamagePerShot);
    // No wait follows the last shot, so three shots 0.2 apart take 0.4 seconds and the routine
    // ends right after the last damage.
    if (shot < Shots - 1) co_await engine::WaitForSeconds(ShootDelay);
  }
}

}  // namespace Gravelmarch
