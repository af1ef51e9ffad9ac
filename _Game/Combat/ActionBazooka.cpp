#include "_Game/Combat/ActionBazooka.h"

namespace Gravelmarch {

GM_REGISTER(ActionBazooka, "Gravelmarch.ActionBazooka") {}

engine::Routine ActionBazooka::Playing(TargetList targetables, Receiver action, int index) const {
  // Without a target there is no average point to fly to.
  if (action && !targetables.empty())
    action(CustomData(CustomData::Modes::AoeProjectile, Prefab, engine::Vector3(0.f), index, Delay, targetables,
                      ApplyDamage()));
  co_return;
}

}  // namespace Gravelmarch
