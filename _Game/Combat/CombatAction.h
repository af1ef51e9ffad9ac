#pragma once
#include <functional>

#include "_Game/Combat/CustomData.h"
#include "engine/assets/Asset.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

// One weapon action of a robot's turn: editor-made data shared by every robot that uses it,
// so it keeps no per-robot state.
class CombatAction : public engine::Asset {
  GM_OBJECT(CombatAction, engine::Asset)
 public:
  enum class Targetings : int { Simple = 0, Aoe = 1, Change = 2 };
  using Receiver = std::function<void(const CustomData&)>;

  engine::Ref<engine::GameObject> Prefab;
  float Delay = 0.f;
  float Cooldown = 1.f;
  Targetings Targeting = Targetings::Simple;

  bool HasPrefab() const { return static_cast<bool>(Prefab); }

  // Sends the action's presentation records to `action` and deals its immediate damage.
  virtual engine::Routine Playing(TargetList targetables, Receiver action, int index) const;
  virtual engine::Routine Cooldowning() const;

 protected:
  // Damages the robot of every live target by `amount`.
  static void DamageAll(const TargetList& targets, float amount);
};

}  // namespace Gravelmarch
