/*
 * Turns pointer clicks and clicks from code into one guarded `onClick` event.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

GM_REGISTER(Button, "Button") {
  t.Field("interactable", &Button::interactable_);
  t.Field("onClick", &Button::onClick_);
}

// Canvas groups are asked on each call, so nothing needs updating when one changes.
bool Button::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(*gameObject()); }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Raise();
}

}  // namespace engine
