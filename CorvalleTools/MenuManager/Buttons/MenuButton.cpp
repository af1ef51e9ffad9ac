#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"

#include "engine/object/GameObject.h"
#include "framework/Haptics.h"

namespace CorvalleTools::Menus {

GM_REGISTER(MenuButton, "CorvalleTools.Menus.MenuButton") {
  t.Field("_clickHaptic", &MenuButton::_clickHaptic);
  t.Field("_particleSystem", &MenuButton::_particleSystem);
}

engine::Button* MenuButton::button() {
  if (!button_) button_ = gameObject()->GetComponent<engine::Button>();
  return button_.get();
}

bool MenuButton::IsInteractable() {
  engine::Button* b = button();
  return b && b->interactable();
}

void MenuButton::SetInteractable(bool value) {
  if (engine::Button* b = button()) b->SetInteractable(value);
}

void MenuButton::Awake() {
  if (engine::Button* b = button()) clickToken_ = b->onClick().Subscribe([this] { OnClick(); });
}

void MenuButton::OnDestroy() {
  if (engine::Button* b = button()) b->onClick().Unsubscribe(clickToken_);
}

void MenuButton::OnClick() {
  if (_clickHaptic != -1) CorvalleFramework::Haptics::PlayHaptic(static_cast<engine::HapticPreset>(_clickHaptic));
  if (engine::ParticleSystem* p = _particleSystem.get()) p->Play();
  Clicked.Raise();
}

}  // namespace CorvalleTools::Menus
