#include "_Game/Level/LevelController.h"

#include "_Game/Level/Currency.h"
#include "_Game/Level/Inventory.h"
#include "_Game/Player/PlayerCharacter.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(LevelController, "Gravelmarch.LevelController") {
  t.Field("PlayerCharacter", &LevelController::PlayerCharacter);
  t.Field("Currency", &LevelController::Currency);
  t.Field("Inventory", &LevelController::Inventory);
}

void LevelController::Awake() {
  // The previous level's controller goes with its whole object.
  if (LevelController* old = Registered::Get(); old && old != this) engine::Object::Destroy(old->gameObject());
  Registered::Set(this);
}

void LevelController::OnDestroy() { Registered::Forget(this); }

}  // namespace Gravelmarch
