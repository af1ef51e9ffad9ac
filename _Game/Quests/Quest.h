#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"

namespace Gravelmarch {

// One step of a level's quest chain: what is counted, how much, what it points at, and
// when to jump elsewhere in the chain.
class Quest : public engine::Asset {
  GM_OBJECT(Quest, engine::Asset)
 public:
  enum class Types : int {
    Unknown = 0, ReachMetal = 1, GainMetal = 2, SpendMetal = 3, Frags = 4, SquadCount = 5, Repair = 6,
    Upgrade = 7, NewRobot = 8, Target = 9, RepairAll = 10, UpgradesCount = 11, InteractiveObject = 12,
  };

  struct JumpCondition {
    GM_RECORD(JumpCondition, engine::NoBase)
   public:
    enum class Types : int { None = 0, MetalMin = 1, SquadMinCount = 2, MetalMax = 3 };
    Types Type = Types::None;
    int JumpToIndex = 0;
    int Count = 0;
    bool HasCount() const { return Count > 0; }
  };

  std::string Description;
  Types Type = Types::Upgrade;
  engine::Ref<engine::Sprite> Icon;
  int Count = 0;
  bool HideCount = false;
  std::string LocationName;
  std::string EnemyTargetName;
  std::string ObjectName;
  bool OpenPortalOnCompletion = false;
  JumpCondition Condition;

  bool HasCount() const { return Count > 0; }
  bool UseLocation() const;
  bool HasCondition() const { return Condition.Type != JumpCondition::Types::None; }
  // "{0} / {1}" with the value and the count.
  std::string CountString(int value) const;
};

}  // namespace Gravelmarch
