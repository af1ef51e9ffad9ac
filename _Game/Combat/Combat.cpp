/*
 * Runs one turn of weapon actions and keeps the current target. Start listens for new targets;
 * Attacking walks the loop, gathers targets as each action asks, waits for it to play and cool
 * down, and passes its records out through Custom.
 */
#include "_Game/Combat/Combat.h"

#include "_Game/Combat/CombatManager.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Robots/Targeting.h"

namespace Gravelmarch {

GM_REGISTER(Combat, "Gravelmarch.Combat") {
  t.Field("_robot", &Combat::_robot);
  t.Field("_targeting", &Combat::_targeting);
  t.Field("_combatLoop", &Combat::_combatLoop);
}

void Combat::Start() {
  if (Gravelmarch::Targeting* targeting = _targeting.get())
    _newTargetToken = targeting->NewTarget.Subscribe([this](Targetable* target) {
      if (!_combatLoop.empty()) _target = target;
    });
}

void Combat::OnDestroy() {
  // The subscription captures this directly, so it has to end before the object does.
  if (Gravelmarch::Targeting* targeting = _targeting.get()) targeting->NewTarget.Unsubscribe(_newTargetToken);
}

namespace {
// Clears the attacking flag however the turn ends, also when the fight stops it midway.
struct AttackingFlag {
  engine::Ref<Combat> combat;
  bool* flag;
  // The flag lives inside the Combat, so it is written only while that still exists.
  ~AttackingFlag() {
    if (combat) *flag = false;
  }
};
}  // namespace

engine::Routine Combat::Attacking() {
  _isAttacking = true;
  // Lives in the routine's frame, so its destructor runs even when the frame is destroyed early.
  AttackingFlag guard{engine::Ref<Combat>(this), &_isAttacking};
  const CombatAction::Receiver receiver = [self = engine::Ref<Combat>(this)](const CustomData& data) {
    if (Combat* combat = self.get()) combat->Custom.Raise(data);
  };
  for (std::size_t index = 0; index < _combatLoop.size(); ++index) {
    const CombatAction* action = _combatLoop[index].get();
    if (!action) continue;
    // Looked up anew for each action, as the waits between them leave time for either to go.
    CombatManager* manager = CombatManager::Instance();
    Robot* robot = _robot.get();
    TargetList targets;
    bool play = true;
    switch (action->Targeting) {
      case CombatAction::Targetings::Simple:
        if (_target) targets.push_back(_target);
        break;
      case CombatAction::Targetings::Aoe:
        if (manager && robot)
          for (Targetable* t : manager->GetAoeTargets(*robot)) targets.emplace_back(t);
        break;
      case CombatAction::Targetings::Change:
        if (Targetable* t = manager && robot ? manager->GetTarget(*robot) : nullptr) targets.emplace_back(t);
        break;
      default:
        // An unlisted value skips the play but still waits the cooldown.
        play = false;
        break;
    }
    if (play) co_await action->Playing(std::move(targets), receiver, static_cast<int>(index));
    co_await action->Cooldowning();
  }
  _isAttacking = false;
}

}  // namespace Gravelmarch
