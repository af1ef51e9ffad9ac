/*
 * Ties an input component to the shared touch manager for as long as it is enabled. Enabling
 * subscribes one forwarding callback per event and keeps the tokens; disabling hands those same
 * tokens back.
 */
#include "framework/TouchInput/BaseTouchInput.h"

#include "engine/object/Ref.h"
#include "framework/TouchInput/TouchInputHandler.h"
#include "framework/TouchInput/TouchManager.h"

namespace CorvalleTools::TouchInput {

GM_REGISTER(BaseTouchInput, "CorvalleTools.TouchInput.BaseTouchInput") {}

void BaseTouchInput::OnEnable() {
  // Creates the manager if this is its first use.
  TouchManager* m = TouchInputHandler::TOUCH_MANAGER();
  engine::Ref<BaseTouchInput> self(this);
  // Through a reference: the manager outlives its listeners.
  auto finger = [self](void (BaseTouchInput::*fn)(const FingerTouch&)) {
    // The call through the member pointer is virtual, so it lands in the derived class's handler.
    return [self, fn](const FingerTouch& f) {
      if (BaseTouchInput* s = self.get()) (s->*fn)(f);
    };
  };
  down_ = m->OnTouchDown.Subscribe(finger(&BaseTouchInput::OnDown));
  up_ = m->OnTouchUp.Subscribe(finger(&BaseTouchInput::OnUp));
  tap_ = m->OnTap.Subscribe(finger(&BaseTouchInput::OnTap));
  held_ = m->OnTouchHeld.Subscribe(finger(&BaseTouchInput::OnHeld));
  swipe_ = m->onSwipe.Subscribe([self](const SwipeInfo& s) {
    if (BaseTouchInput* b = self.get()) b->OnSwipe(s);
  });
  cancel_ = m->OnTouchCancelled.Subscribe(finger(&BaseTouchInput::OnCancel));
}

void BaseTouchInput::OnDisable() {
  // Asks only for an existing manager, so that disabling during teardown does not create a new
  // one.
  TouchManager* m = TouchInputHandler::ExistingManager();
  if (!m) return;
  m->OnTouchDown.Unsubscribe(down_);
  m->OnTouchUp.Unsubscribe(up_);
  m->OnTap.Unsubscribe(tap_);
  m->OnTouchHeld.Unsubscribe(held_);
  m->onSwipe.Unsubscribe(swipe_);
  m->OnTouchCancelled.Unsubscribe(cancel_);
}

}  // namespace CorvalleTools::TouchInput
