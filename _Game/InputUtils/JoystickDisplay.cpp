/*
 * Follows the live joystick through its events: a down places the ring and fades the group in,
 * input changes move the knob, and an up fades it out. Start subscribes and OnDestroy unsubscribes
 * with the stored tokens. The _visible flag gates fading in, and one routine handle is shared by
 * both fades.
 */
#include "_Game/InputUtils/JoystickDisplay.h"

#include "_Game/InputUtils/Joystick.h"
#include "engine/object/GameObject.h"
#include "motion/QxTools/Fade.h"

namespace InputUtils {

GM_REGISTER(JoystickDisplay, "InputUtils.JoystickDisplay") {
  t.Field("_canvasGroup", &JoystickDisplay::_canvasGroup);
  t.Field("_border", &JoystickDisplay::_border);
  t.Field("_stick", &JoystickDisplay::_stick);
  t.Field("_stickLimit", &JoystickDisplay::_stickLimit);
  t.Field("_startsVisible", &JoystickDisplay::_startsVisible);
}

InputUtils::Joystick* JoystickDisplay::Joystick() {
  if (!joystick_) joystick_ = InputUtils::Joystick::Instance();
  return joystick_.get();
}

float JoystickDisplay::Radius() const {
  const engine::RectTransform* border = _border.get();
  // A ring 300 wide with a limit of 0.8 gives 120, the knob's offset at full input.
  return border ? _stickLimit * (border->rect().width * 0.5f) : 0.f;
}

void JoystickDisplay::Start() {
  if (InputUtils::Joystick* j = Joystick()) {
    // The callbacks hold a Ref, not a bare pointer, so one that runs after this object is gone
    // does nothing.
    engine::Ref<JoystickDisplay> self(this);
    down_ = j->JoystickDown.Subscribe([self] {
      if (auto* d = self.get()) d->OnJoystickDown();
    });
    changed_ = j->InputChanged.Subscribe([self](engine::Vector2 v) {
      if (auto* d = self.get()) d->OnInputChanged(v);
    });
    up_ = j->JoystickUp.Subscribe([self] {
      if (auto* d = self.get()) d->OnJoystickUp();
    });
  }
  if (engine::CanvasGroup* g = _canvasGroup.get()) {
    g->alpha = 0.f;
    g->interactable = false;
    g->blocksRaycasts = false;
  }
  SetVisible(_startsVisible);
}

void JoystickDisplay::OnDestroy() {
  // Uses the cached reference and not Joystick(), which could look up another instance that these
  // tokens don't belong to.
  if (InputUtils::Joystick* j = joystick_.get()) {
    j->JoystickDown.Unsubscribe(down_);
    j->InputChanged.Unsubscribe(changed_);
    j->JoystickUp.Unsubscribe(up_);
  }
}

void JoystickDisplay::OnJoystickDown() {
  _targetInput = engine::Vector2(0.f);
  if (engine::RectTransform* border = _border.get()) {
    const engine::Vector3 scale = transform()->localScale();
    const engine::Vector2 origin = joystick_->Origin();
    // A zero scale cannot place the ring; leave it where it is.
    if (scale.x != 0.f && scale.y != 0.f) border->SetAnchoredPosition({origin.x / scale.x, origin.y / scale.y});
  }
  Show();
}

void JoystickDisplay::OnInputChanged(engine::Vector2 input) {
  _targetInput = input;
  if (engine::RectTransform* stick = _stick.get()) stick->SetAnchoredPosition(input * Radius());
}

void JoystickDisplay::OnJoystickUp() {
  _targetInput = engine::Vector2(0.f);
  Hide();
}

void JoystickDisplay::StopFade() {
  // Both fades drive the same group, so the running one must end before another starts.
  if (fade_) StopRoutine(fade_);
  fade_ = {};
}

void JoystickDisplay::Show() {
  StopFade();
  if (_visible) fade_ = StartRoutine(QxTools::Fade::In(_canvasGroup.get(), FADE_IN_DURATION));
}

void JoystickDisplay::Hide() {
  StopFade();
  fade_ = StartRoutine(QxTools::Fade::Out(_canvasGroup.get(), FADE_OUT_DURATION));
}

void JoystickDisplay::SetVisible(bool value) {
  if (value == _visible) return;
  _visible = value;
  InputUtils::Joystick* j = Joystick();
  // With no touch in progress only the flag changes, and the next down reads it in Show.
  if (!j || !j->IsOn()) return;
  if (value) Show();
  else Hide();
}

}  // namespace InputUtils
