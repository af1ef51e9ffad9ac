/*
 * Declares a robot's combat component, whose Attacking routine runs the action list once per call
 * while IsAttacking reports true.
 */
#pragma once
#include <vector>

#include "_Game/Combat/CombatAction.h"
#include "_Game/Combat/CustomData.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch {

class Robot;
class Targeting;

// A robot's turn: runs its weapon actions in order and passes their records on.
class Combat : public engine::Behaviour {
  GM_OBJECT(Combat, engine::Behaviour)
 public:
  engine::Ref<Robot> _robot;
  engine::Ref<Gravelmarch::Targeting> _targeting;
  std::vector<engine::Ref<CombatAction>> _combatLoop;

  // Raised for each record an action sends while it plays.
  engine::Event<const CustomData&> Custom;
  engine::Event<> Engaged;

  bool IsAttacking() const { return _isAttacking; }
  bool HasTarget() const { return static_cast<bool>(_target); }
  Targetable* Target() const { return _target.get(); }

  // Only announces the fight; the turn itself runs through Attacking.
  void CombatStarted() { Engaged.Raise(); }
  engine::Routine Attacking();

  void Start() override;
  void OnDestroy() override;

 private:
  bool _isAttacking = false;
  // Replaced on each new target, but only while the action list isn't empty.
  engine::Ref<Targetable> _target;
  engine::EventToken _newTargetToken = 0;
};

}  // namespace Gravelmarch
