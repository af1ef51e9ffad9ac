/*
 * Delivers pointer events to the components of one object and finds the object up the parent chain
 * that would take them. Each ExecuteEvents function picks a handler interface and passes Deliver a
 * lambda that calls it. The search functions use the same Receives test as delivery, so an object
 * they return has a handler that could be called at that moment.
 */
#include "engine/ui/PointerEvents.h"

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
template <class H>
bool Receives(Component& c) {
  // A component can still exist after its destruction was requested, so its own flag and its
  // object's are both checked.
  if (!dynamic_cast<H*>(&c) || c.IsDestroyRequested() || c.gameObject()->IsDestroyRequested()) return false;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) return b->isActiveAndEnabled();
  // Without an enabled flag, only the object's activity decides.
  return c.gameObject()->activeInHierarchy();
}

template <class H, class F>
int Deliver(GameObject& target, F&& call) {
  // A handler may add, remove or destroy components: walk a snapshot of references.
  std::vector<Ref<Component>> snapshot;
  // Filters by interface only; activity is tested at the call, so a handler enabled by an earlier
  // one still hears this event, while one added meanwhile does not.
  for (auto& c : target.components())
    if (dynamic_cast<H*>(c.get())) snapshot.emplace_back(c.get());
  int n = 0;
  for (auto& ref : snapshot) {
    Component* c = ref.get();
    // Earlier handlers may have destroyed or disabled this one.
    if (!c || !Receives<H>(*c)) continue;
    // The interface is unrelated to Component, so this needs a dynamic_cast; Receives has just
    // shown that it succeeds.
    call(*dynamic_cast<H*>(c));
    ++n;
  }
  return n;
}

template <class H>
GameObject* HandlerOf(GameObject* target) {
  if (!target) return nullptr;
  // Starts at the target itself, so its own handler wins over a parent's.
  for (Transform* t = target->transform(); t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (Receives<H>(*c)) return t->gameObject();
  return nullptr;
}
}  // namespace

int ExecuteEvents::PointerEnter(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}
int ExecuteEvents::PointerExit(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerExitHandler>(target, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}
int ExecuteEvents::PointerDown(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}
int ExecuteEvents::PointerUp(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}
int ExecuteEvents::PointerClick(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}
int ExecuteEvents::BeginDrag(GameObject& target, const PointerEventData& data) {
  return Deliver<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}
int ExecuteEvents::Drag(GameObject& target, const PointerEventData& data) {
  return Deliver<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}
int ExecuteEvents::EndDrag(GameObject& target, const PointerEventData& data) {
  return Deliver<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

GameObject* ExecuteEvents::PointerEnterHandlerOf(GameObject* t) { return HandlerOf<IPointerEnterHandler>(t); }
GameObject* ExecuteEvents::PointerExitHandlerOf(GameObject* t) { return HandlerOf<IPointerExitHandler>(t); }
GameObject* ExecuteEvents::PointerDownHandlerOf(GameObject* t) { return HandlerOf<IPointerDownHandler>(t); }
GameObject* ExecuteEvents::PointerUpHandlerOf(GameObject* t) { return HandlerOf<IPointerUpHandler>(t); }
GameObject* ExecuteEvents::PointerClickHandlerOf(GameObject* t) { return HandlerOf<IPointerClickHandler>(t); }
// Looks for IDragHandler alone; an object with only begin or end drag handlers is passed over.
GameObject* ExecuteEvents::DragHandlerOf(GameObject* t) { return HandlerOf<IDragHandler>(t); }

}  // namespace engine
