/*
 * Keeps the on/off state and shows it with a handle position and a background colour. Clicks and
 * Press go through Flip, which starts the Slide routine, while SetIsOn jumps there through
 * SetInstantly. Both paths stop a running slide first, so one writer at a time moves the handle.
 */
#include "CorvalleTools/MenuManager/Buttons/MenuSwitchButton.h"

#include <glm/geometric.hpp>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/services/haptics/Haptics.h"

namespace CorvalleTools::Menus {

GM_REGISTER(MenuSwitchButton, "CorvalleTools.Menus.MenuSwitchButton") {
  t.Field("_handleRectTransform", &MenuSwitchButton::_handleRectTransform);
  t.Field("_handlePositions", &MenuSwitchButton::_handlePositions);
  t.Field("_backgroundImage", &MenuSwitchButton::_backgroundImage);
  t.Field("_offBackgroundColor", &MenuSwitchButton::_offBackgroundColor);
  t.Field("_onBackgroundColor", &MenuSwitchButton::_onBackgroundColor);
  t.Field("_animationOnToggle", &MenuSwitchButton::_animationOnToggle);
  t.Field("_haptic", &MenuSwitchButton::_haptic);
  t.Field("_isOn", &MenuSwitchButton::_isOn);
}

void MenuSwitchButton::SetIsOn(bool value) {
  // An equal value returns before the stop, so a slide already under way to that state runs on to
  // its end.
  if (value == _isOn) return;
  _isOn = value;
  SetInstantly(value);
}

// Draws the given state without storing it in _isOn; SetIsOn and Flip store it themselves.
void MenuSwitchButton::SetInstantly(bool newValue) {
  StopRoutine(_animater);
  if (engine::RectTransform* handle = _handleRectTransform.get()) handle->SetAnchoredPosition(Target(newValue));
  if (engine::Image* background = _backgroundImage.get())
    background->SetColor(newValue ? _onBackgroundColor : _offBackgroundColor);
}

void MenuSwitchButton::Press(bool sendEvent) { Flip(sendEvent); }

void MenuSwitchButton::Flip(bool sendEvent) {
  if (AnimationPlayer* player = _animationOnToggle.get()) player->Play();
  // Straight to the device, outside the gameplay gate.
  if (_haptic != -1) engine::Haptics::Current().PlayPreset(static_cast<engine::HapticPreset>(_haptic));
  // The state changes before the routine is created because Slide takes both its colour and its
  // target from _isOn.
  _isOn = !_isOn;
  StopRoutine(_animater);
  // A routine needs an active object; an inactive switch takes its state at once.
  if (isActiveAndEnabled()) _animater = StartRoutine(Slide());
  else SetInstantly(_isOn);
  // Listeners get the new state without waiting for the handle to arrive.
  if (sendEvent) Toggled.Raise(_isOn);
}

engine::Routine MenuSwitchButton::Slide() {
  if (engine::Image* background = _backgroundImage.get())
    background->SetColor(_isOn ? _onBackgroundColor : _offBackgroundColor);
  // The target is fixed for the whole run. A flip halfway stops this routine and starts another,
  // which moves back from wherever the handle is.
  const engine::Vector2 target = Target(_isOn);
  for (;;) {
    engine::RectTransform* handle = _handleRectTransform.get();
    if (!handle) co_return;
    const engine::Vector2 at = handle->anchoredPosition();
    const engine::Vector2 toTarget = target - at;
    const float distance = glm::length(toTarget);
    // Ends the slide on arrival and also keeps the division below away from a zero length.
    if (distance < 0.00001f) co_return;
    const float step = HANDLE_SPEED * engine::Time::unscaledDeltaTime();
    // A frame of 0.02 s gives a step of 10 units. With 25 left the handle moves 10; with 6 left it
    // lands exactly on the target instead of passing it.
    handle->SetAnchoredPosition(step >= distance ? target : at + toTarget / distance * step);
    co_await engine::NextFrame{};
  }
}

}  // namespace CorvalleTools::Menus
