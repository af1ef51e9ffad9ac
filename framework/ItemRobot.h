#pragma once
#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Robots.h"

namespace Gravelmarch {

// One entry of the player's robot roster, shared by reference between the roster, its
// events and the squad. Field names and order are the save file's.
class ItemRobot {
  GM_RECORD(ItemRobot, engine::NoBase)
 public:
  Robots Robot = Robots::Unknown;
  bool Alive = false;
  int Index = 0;
  engine::Vector3 Position{0.f, 0.f, 0.f};
  engine::Quaternion Rotation{0.f, 0.f, 0.f, 0.f};  // all zero unless placed

  ItemRobot() = default;
  ItemRobot(Robots robot, bool alive, int index) : Robot(robot), Alive(alive), Index(index) {}
  ItemRobot(Robots robot, bool alive, int index, engine::Vector3 position, engine::Quaternion rotation)
      : Robot(robot), Alive(alive), Index(index), Position(position), Rotation(rotation) {}

  int Level() const { return GetRobotLevel(Robot); }
};

using ItemRobotList = std::vector<std::shared_ptr<ItemRobot>>;

// A new list holding one new alive G01 at index 0: what a fresh player save starts with.
ItemRobotList DefaultInventoryRobots();

}  // namespace Gravelmarch
