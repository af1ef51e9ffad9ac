/*
 * Looks up the button component once, caches it, and routes its clicks to the virtual OnClick from
 * Awake until OnDestroy.
 */
#include "CorvalleTools/MenuManager/Buttons/ButtonBehaviour.h"

#include "engine/object/GameObject.h"

namespace CorvalleTools::Menus {

GM_REGISTER(ButtonBehaviour, "CorvalleTools.Menus.ButtonBehaviour") {}

engine::Button* ButtonBehaviour::button() {
  // A failed lookup is not kept, so the next call searches again.
  if (!m_button) m_button = gameObject()->GetComponent<engine::Button>();
  return m_button.get();
}

bool ButtonBehaviour::IsInteractable() {
  engine::Button* b = button();
  return b && b->interactable();
}

void ButtonBehaviour::SetInteractable(bool value) {
  if (engine::Button* b = button()) b->SetInteractable(value);
}

void ButtonBehaviour::Awake() {
  // A subclass that overrides Awake must call this one, or clicks do not reach OnClick.
  if (engine::Button* b = button()) clickToken_ = b->onClick().Subscribe([this] { OnClick(); });
}

void ButtonBehaviour::OnDestroy() {
  if (engine::Button* b = button()) b->onClick().Unsubscribe(clickToken_);
}

}  // namespace CorvalleTools::Menus
