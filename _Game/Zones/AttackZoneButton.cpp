/*
 * Takes one attack button through showing, clicking and hiding. Show cancels a pending hide,
 * resets the pose and subscribes to the button; a click is recorded and passed on through Clicked.
 * Hide unsubscribes, plays an animation and leaves a delayed routine to switch the object off and
 * run the caller's callback. `_wasClicked` carries the click over to Hide, which picks its
 * animation by it.
 */
#include "_Game/Zones/AttackZoneButton.h"

#include <utility>

#include "core/CoroutineService.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(AttackZoneButton, "Gravelmarch.AttackZoneButton") {
  t.Field("_button", &AttackZoneButton::_button);
  t.Field("_root", &AttackZoneButton::_root);
  t.Field("_showAnimation", &AttackZoneButton::_showAnimation);
  t.Field("_hideAnimation", &AttackZoneButton::_hideAnimation);
  t.Field("_engageAnimation", &AttackZoneButton::_engageAnimation);
  t.Field("_hideDuration", &AttackZoneButton::_hideDuration);
  t.Field("_extendedClickZone", &AttackZoneButton::_extendedClickZone);
}

// Unsubscribes from `_listened` and not from `_button`, a public field that may point elsewhere by
// now. Clearing both fields makes a repeated call do nothing.
void AttackZoneButton::StopListening() {
  if (CorvalleTools::Menus::MenuButton* b = _listened.get()) b->Clicked.Unsubscribe(_clickToken);
  _listened = nullptr;
  _clickToken = 0;
}

void AttackZoneButton::Show() {
  // A hide still under way would switch the shown button off when its time is up.
  CoroutineService::Stop(_hider);
  // The cancelled hide's callback is dropped, not run: with Hide at 0 s, a duration of 1 s and
  // Show at 0.4 s, `onEnd` is not called.
  _wasHidden = nullptr;
  if (engine::Transform* root = _root.get()) {
    root->SetLocalScale(engine::Vec::One());
    root->SetLocalPosition(engine::Vec::Zero());
  }
  CorvalleTools::Menus::MenuButton* button = _button.get();
  if (button) {
    // Tilted toward the camera that looks down on the level.
    button->transform()->SetRotation(engine::Quat::LookRotation(engine::Vec::Forward() + engine::Vec::Down() * 0.5f));
    button->gameObject()->SetActive(true);
  }
  if (auto* show = _showAnimation.get()) show->Play();
  if (button) {
    // Without this, two Show calls in a row would leave two subscriptions, and one click would
    // raise Clicked twice.
    StopListening();
    _listened = button;
    _clickToken = button->Clicked.Subscribe([this] { OnButtonClicked(); });
    button->SetInteractable(true);
  }
  _wasClicked = false;
  if (engine::Graphic* zone = _extendedClickZone.get()) zone->raycastTarget = true;
}

void AttackZoneButton::OnButtonClicked() {
  // Set before Clicked is raised, so a listener that calls Hide at once gets the engage animation.
  _wasClicked = true;
  if (engine::Graphic* zone = _extendedClickZone.get()) zone->raycastTarget = false;
  Clicked.Raise();
}

void AttackZoneButton::Hide(std::function<void()> onEnd) {
  StopListening();
  CorvalleTools::Menus::MenuButton* button = _button.get();
  if (button) button->SetInteractable(false);
  auto* animation = _wasClicked ? _engageAnimation.get() : _hideAnimation.get();
  if (animation) animation->Play();
  _wasHidden = std::move(onEnd);
  _wasClicked = false;
  engine::Ref<AttackZoneButton> self(this);
  _hider = CoroutineService::Delay(
      _hideDuration,
      [self] {
        AttackZoneButton* me = self.get();
        if (!me) return;
        if (auto* b = me->_button.get()) b->gameObject()->SetActive(false);
        if (me->_wasHidden) {
          // Moved out and cleared before the call, so a callback that calls Hide again can store a
          // new one without losing it.
          auto callback = std::move(me->_wasHidden);
          me->_wasHidden = nullptr;
          callback();
        }
      },
      self);
}

void AttackZoneButton::OnDestroy() {
  StopListening();
  CoroutineService::Stop(_hider);
}

}  // namespace Gravelmarch
