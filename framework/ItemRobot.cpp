/*
 * Registers the roster entry's fields for saving and builds the starting roster.
 */
#include "framework/ItemRobot.h"

namespace Gravelmarch {

GM_REGISTER(ItemRobot, "Gravelmarch.Inventory.ItemRobot") {
  t.Field("Robot", &ItemRobot::Robot);
  t.Field("Alive", &ItemRobot::Alive);
  t.Field("Index", &ItemRobot::Index);
  t.Field("Position", &ItemRobot::Position);
  t.Field("Rotation", &ItemRobot::Rotation);
}

// Entries are shared pointers, so each call allocates its own robot and two rosters never alter
// each other's.
ItemRobotList DefaultInventoryRobots() {
  ItemRobotList list;
  list.reserve(1);
  list.push_back(std::make_shared<ItemRobot>(Robots::G01, true, 0));
  return list;
}

}  // namespace Gravelmarch
