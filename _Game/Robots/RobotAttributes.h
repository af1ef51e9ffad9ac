#pragma once
#include "engine/assets/Asset.h"

namespace Gravelmarch {

// The stats of one robot kind, shared by every template of that kind.
class RobotAttributes : public engine::Asset {
  GM_OBJECT(RobotAttributes, engine::Asset)
 public:
  int Health = 100;     // maximum health
  int Initiative = 10;  // higher acts first in a fight
  float Reward = 0.f;   // metal paid when a robot of this kind that is not the player's dies
};

}  // namespace Gravelmarch
