/*
 * Switches player control on and off and passes joystick input to the walk. SetIsEnabled
 * subscribes or unsubscribes the input and then sets the walk's own enabled state to match. The
 * joystick and the walk are looked up on first use and cached, and a failed lookup is tried again
 * on the next call.
 */
#include "_Game/Player/PlayerCharacter.h"

#include "_Game/InputUtils/Joystick.h"
#include "_Game/Player/WalkController.h"
#include "_Game/Squads/Squad.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(PlayerCharacter, "Gravelmarch.PlayerCharacter") { t.Field("Squad", &PlayerCharacter::Squad); }

InputUtils::Joystick* PlayerCharacter::Joystick() {
  if (!joystick_) joystick_ = InputUtils::Joystick::Instance();
  return joystick_.get();
}

Gravelmarch::WalkController* PlayerCharacter::WalkController() {
  if (!walk_) walk_ = GetComponent<Gravelmarch::WalkController>();
  return walk_.get();
}

void PlayerCharacter::SetIsEnabled(bool value) {
  // Repeating the current state does nothing, which prevents a second input subscription.
  if (value == _isEnabled) return;
  _isEnabled = value;
  if (value) {
    if (InputUtils::Joystick* j = Joystick()) {
      engine::Ref<PlayerCharacter> self(this);
      input_ = j->InputChanged.Subscribe([self](engine::Vector2 input) {
        if (PlayerCharacter* p = self.get())
          if (Gravelmarch::WalkController* w = p->WalkController()) w->Move(input);
      });
    }
  } else {
    Unsubscribe();
  }
  if (Gravelmarch::WalkController* w = WalkController()) {
    w->SetIsEnabled(value);
    w->CanMove = true;
  }
}

void PlayerCharacter::Unsubscribe() {
  // Reads the cached reference, since Joystick() could start a new lookup during teardown.
  if (InputUtils::Joystick* j = joystick_.get()) j->InputChanged.Unsubscribe(input_);
  input_ = 0;
}

void PlayerCharacter::OnDestroy() { Unsubscribe(); }

}  // namespace Gravelmarch
