#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

// Listeners made together and dropped together; an event whose owner is gone by then
// is skipped.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) = delete;
  Subscriptions& operator=(const Subscriptions&) = delete;
  ~Subscriptions() { Clear(); }

  template <class... A, class F>
  void Add(engine::Object& owner, engine::Event<A...>& event, F&& handler) {
    engine::EventToken token = event.Subscribe(std::forward<F>(handler));
    engine::Ref<engine::Object> alive(&owner);
    engine::Event<A...>* source = &event;
    _removers.push_back([alive, source, token]() mutable {
      if (alive) source->Unsubscribe(token);
    });
  }

  void Clear() {
    std::vector<std::function<void()>> removers;
    removers.swap(_removers);
    for (auto& remove : removers) remove();
  }

  bool Empty() const { return _removers.empty(); }

 private:
  std::vector<std::function<void()>> _removers;
};

}  // namespace Gravelmarch
