/*
 * Gives projectile weapons a damage callback for the moment of arrival and lengthens their
 * cooldown by the projectile's nominal Duration.
 */
#include "_Game/Combat/ProjectileAction.h"

#include "_Game/Combat/CombatProjectile.h"

namespace Gravelmarch {

GM_REGISTER(ProjectileAction, "Gravelmarch.ProjectileAction") { t.Field("Damage", &ProjectileAction::Damage); }

engine::Routine ProjectileAction::Cooldowning() const {
  const engine::GameObject* prefab = Prefab.get();
  const CombatProjectile* projectile = prefab ? prefab->GetComponent<CombatProjectile>() : nullptr;
  if (projectile && projectile->Duration > 0.f) co_await engine::WaitForSeconds(projectile->Duration);
  co_await CombatAction::Cooldowning();
}

DelayedAction ProjectileAction::ApplyDamage() const {
  // Copied so that the callback holds the number and not this action, whose lifetime then does not
  // matter.
  const float damage = Damage;
  return [damage](const TargetList& targets) { DamageAll(targets, damage); };
}

}  // namespace Gravelmarch
