#include "engine/ui/PointerEvents.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
template <class H>
bool Receives(Component& c) {
  if (!dynamic_cast<H*>(&c)) return false;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) return b->isActiveAndEnabled();
  return c.gameObject()->activeInHierarchy();
}

template <class H, class F>
int Deliver(GameObject& target, F&& call) {
  // A handler may add or remove components: walk a snapshot of references.
  std::vector<Ref<Component>> snapshot;
  for (auto& c : target.components())
    if (dynamic_cast<H*>(c.get())) snapshot.emplace_back(c.get());
  int n = 0;
  for (auto& ref : snapshot) {
    Component* c = ref.get();
    if (!c || !Receives<H>(*c)) continue;
    call(*dynamic_cast<H*>(c));
    ++n;
  }
  return n;
}

template <class H>
GameObject* HandlerOf(GameObject& target) {
  for (Transform* t = target.transform(); t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (Receives<H>(*c)) return t->gameObject();
  return nullptr;
}
}  // namespace

int ExecuteEvents::PointerDown(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}
int ExecuteEvents::PointerUp(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}
int ExecuteEvents::PointerClick(GameObject& target, const PointerEventData& data) {
  return Deliver<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}
GameObject* ExecuteEvents::PointerDownHandlerOf(GameObject& target) { return HandlerOf<IPointerDownHandler>(target); }
GameObject* ExecuteEvents::PointerClickHandlerOf(GameObject& target) { return HandlerOf<IPointerClickHandler>(target); }

}  // namespace engine
