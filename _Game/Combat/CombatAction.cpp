/*
 * Holds what weapon actions share: registered settings, an empty default play, the cooldown wait
 * and damage to a list of targets.
 */
#include "_Game/Combat/CombatAction.h"

#include "_Game/Robots/Health.h"
#include "_Game/Robots/Robot.h"

namespace Gravelmarch {

GM_REGISTER(CombatAction, "Gravelmarch.CombatAction") {
  t.Field("Prefab", &CombatAction::Prefab);
  t.Field("Delay", &CombatAction::Delay);
  t.Field("Cooldown", &CombatAction::Cooldown);
  t.Field("Targeting", &CombatAction::Targeting);
}

// Finishes at once, so an action without its own version goes straight to its cooldown.
engine::Routine CombatAction::Playing(TargetList, Receiver, int) const { co_return; }

engine::Routine CombatAction::Cooldowning() const { co_await engine::WaitForSeconds(Cooldown); }

void CombatAction::DamageAll(const TargetList& targets, float amount) {
  // A copy: a death inside the loop may change who holds the list.
  const TargetList copy = targets;
  for (const engine::Ref<Targetable>& t : copy) {
    Targetable* target = t.get();
    if (!target) continue;
    Robot* robot = target->Robot.get();
    // A target without a robot or health is passed over and the rest still take damage.
    if (Health* health = robot ? robot->Health.get() : nullptr) health->Damage(amount);
  }
}

}  // namespace Gravelmarch
