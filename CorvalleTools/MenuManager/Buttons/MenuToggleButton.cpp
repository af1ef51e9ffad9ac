/*
 * Keeps an on/off state and shows it as one of two sprites. Clicks and Press share Flip, which
 * adds haptic, animation and optional event; SetIsOn changes only state and sprite.
 */
#include "CorvalleTools/MenuManager/Buttons/MenuToggleButton.h"

#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "engine/object/GameObject.h"
#include "engine/services/haptics/Haptics.h"

namespace CorvalleTools::Menus {

GM_REGISTER(MenuToggleButton, "CorvalleTools.Menus.MenuToggleButton") {
  t.Field("_image", &MenuToggleButton::_image);
  t.Field("_spriteOn", &MenuToggleButton::_spriteOn);
  t.Field("_spriteOff", &MenuToggleButton::_spriteOff);
  t.Field("_toggleAnimation", &MenuToggleButton::_toggleAnimation);
  t.Field("_haptic", &MenuToggleButton::_haptic);
  t.Field("_isOn", &MenuToggleButton::_isOn);
}

void MenuToggleButton::Awake() {
  // The base call subscribes OnClick to the button, so without it clicks would not flip the state.
  ButtonBehaviour::Awake();
  if (engine::Image* image = _image.get()) image->sprite = _spriteOff;
}

void MenuToggleButton::SetIsOn(bool value) {
  if (value == _isOn) return;
  _isOn = value;
  SetInstantly(value);
}

// Changes the picture only; callers that mean to change the state set _isOn first.
void MenuToggleButton::SetInstantly(bool newValue) {
  if (engine::Image* image = _image.get()) image->sprite = newValue ? _spriteOn : _spriteOff;
}

void MenuToggleButton::Press(bool sendEvent) { Flip(sendEvent); }

void MenuToggleButton::Flip(bool sendEvent) {
  // Straight to the device, outside the gameplay gate.
  if (_haptic != -1) engine::Haptics::Current().PlayPreset(static_cast<engine::HapticPreset>(_haptic));
  _isOn = !_isOn;
  SetInstantly(_isOn);
  if (AnimationPlayer* player = _toggleAnimation.get()) player->Play();
  // Raised after state and sprite are updated, so a listener that reads IsOn sees the same value
  // it was passed.
  if (sendEvent) Toggled.Raise(_isOn);
}

}  // namespace CorvalleTools::Menus
