/*
 * Turns events from the walk, the fight and the zones into animator parameters. Start subscribes
 * to whichever sources are present, and OnDestroy removes those subscriptions. Each callback holds
 * a Ref to the controller instead of a bare pointer and does nothing once that Ref or the animator
 * is empty.
 */
#include "_Game/Player/CharacterAnimationController.h"

#include "_Game/Combat/CombatManager.h"
#include "_Game/Player/WalkController.h"
#include "_Game/Zones/Usable.h"
#include "_Game/Zones/User.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(CharacterAnimationController, "Gravelmarch.CharacterAnimationController") {
  t.Field("_animator", &CharacterAnimationController::_animator);
  t.Field("_walkController", &CharacterAnimationController::_walkController);
  t.Field("_user", &CharacterAnimationController::_user);
}

bool CharacterAnimationController::IsPayZone(const Usable* zone) { return zone && zone->GetType().IsA(kPayZoneType); }

void CharacterAnimationController::Start() {
  engine::Ref<CharacterAnimationController> self(this);
  if (WalkController* walk = _walkController.get())
    moveDone_ = walk->MoveDone.Subscribe([self] {
      auto* c = self.get();
      if (!c || !c->_animator || !c->_walkController) return;
      // WalkController raises MoveDone after computing this share, so the animator gets the
      // current step's value, from 0 to 1.
      c->_animator->SetFloat(SPEED, c->_walkController->WalkSpeedPercent());
    });
  if (CombatManager* m = CombatManager::Instance()) {
    // Kept so that OnDestroy unsubscribes from this same manager without asking Instance() again.
    combat_manager_ = m;
    combat_ = m->CombatStarted.Subscribe([self] {
      if (auto* c = self.get(); c && c->_animator) c->_animator->SetTrigger(CHARGE);
    });
  }
  if (User* user = _user.get())
    used_ = user->Used.Subscribe([self](Usable* zone) {
      if (auto* c = self.get(); c && c->_animator && IsPayZone(zone)) c->_animator->SetTrigger(USE);
    });
}

void CharacterAnimationController::OnDestroy() {
  if (WalkController* walk = _walkController.get()) walk->MoveDone.Unsubscribe(moveDone_);
  if (CombatManager* m = combat_manager_.get()) m->CombatStarted.Unsubscribe(combat_);
  if (User* user = _user.get()) user->Used.Unsubscribe(used_);
}

}  // namespace Gravelmarch
