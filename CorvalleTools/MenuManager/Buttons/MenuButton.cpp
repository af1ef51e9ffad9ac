/*
 * Plays the button's animations on its own rectangle through AnimationService, on enable and on
 * click. Each effect is optional and is skipped when its reference is empty.
 */
#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/object/GameObject.h"
#include "engine/services/haptics/Haptics.h"

namespace CorvalleTools::Menus {

GM_REGISTER(MenuButton, "CorvalleTools.Menus.MenuButton") {
  t.Field("_enableAnimation", &MenuButton::_enableAnimation);
  t.Field("_activeAnimation", &MenuButton::_activeAnimation);
  t.Field("_clickAnimation", &MenuButton::_clickAnimation);
  t.Field("_clickHaptic", &MenuButton::_clickHaptic);
  t.Field("_particleSystem", &MenuButton::_particleSystem);
}

engine::RectTransform* MenuButton::Rect() {
  if (!rect_) rect_ = dynamic_cast<engine::RectTransform*>(transform());
  return rect_.get();
}

void MenuButton::OnEnable() {
  AnimationSettings* active = _activeAnimation.get();
  AnimationSettings* enable = _enableAnimation.get();
  // With both animations set, the active one starts from the end callback of the enable one. With
  // a single one set, that one plays alone.
  if (active && enable) {
    // The callback can arrive after the button was destroyed or disabled, so it goes through a
    // reference and checks the state before it starts the next animation.
    engine::Ref<MenuButton> self(this);
    AnimationService::Play(Rect(), enable, [self] {
      if (MenuButton* b = self.get(); b && b->isActiveAndEnabled())
        AnimationService::Play(b->Rect(), b->_activeAnimation.get());
    });
  } else if (active || enable) {
    AnimationService::Play(Rect(), active ? active : enable);
  }
}

void MenuButton::OnClick() {
  if (AnimationSettings* click = _clickAnimation.get()) AnimationService::Play(Rect(), click);
  // The button's own preset, straight to the device: the gameplay gate's option, rate limit
  // and light-impact-only rule are not for UI feedback.
  if (_clickHaptic != -1) engine::Haptics::Current().PlayPreset(static_cast<engine::HapticPreset>(_clickHaptic));
  if (engine::ParticleSystem* p = _particleSystem.get()) p->Play();
  // Raised last, so the feedback has already been started when listeners run, even if one of them
  // disables the button.
  Clicked.Raise();
}

}  // namespace CorvalleTools::Menus
