/*
 * Registers the health, initiative and reward fields of the robot stats by name.
 */
#include "_Game/Robots/RobotAttributes.h"

namespace Gravelmarch {

GM_REGISTER(RobotAttributes, "Gravelmarch.RobotAttributes") {
  t.Field("Health", &RobotAttributes::Health);
  t.Field("Initiative", &RobotAttributes::Initiative);
  t.Field("Reward", &RobotAttributes::Reward);
}

}  // namespace Gravelmarch
