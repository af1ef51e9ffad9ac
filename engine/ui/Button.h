#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/PersistentEvent.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// A clickable UI element: a click reaches `onClick` only while the button is active,
// enabled, interactable, and no canvas group above it forbids interaction.
class Button : public Behaviour, public IPointerClickHandler {
  GM_OBJECT(Button, Behaviour)
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Interactable here and allowed by the canvas groups above.
  bool IsInteractable() const;

  // The click list set in the template, then listeners added in code.
  PersistentEvent<>& onClick() { return onClick_; }

  void OnPointerClick(const PointerEventData& data) override;
  // A click from code or tests, through the same checks as a pointer click.
  void Click();

 private:
  bool interactable_ = true;
  PersistentEvent<> onClick_;
};

}  // namespace engine
