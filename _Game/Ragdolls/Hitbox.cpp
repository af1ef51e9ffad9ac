/*
 * Puts the collider's object on the hit box layer at wake-up and passes later enable changes on to
 * the collider.
 */
#include "_Game/Ragdolls/Hitbox.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

namespace Gravelmarch {

GM_REGISTER(Hitbox, "Gravelmarch.Hitbox") {}

void Hitbox::Awake() {
  if (engine::Collider* c = GetComponent<engine::Collider>()) c->gameObject()->SetLayer(Layer);
}

void Hitbox::SetIsEnabled(bool value) {
  IsEnabled_ = value;
  if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(value);
}

}  // namespace Gravelmarch
