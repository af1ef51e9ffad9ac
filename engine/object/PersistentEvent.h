#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/PersistentCall.h"

namespace engine {

// A callback list wired in data, then in code: raising calls the persistent calls read from
// the scene or template (a list of PersistentCall, in order), then the run-time listeners.
// As a field it reads and writes the persistent calls; a copy (Instantiate) remaps their
// targets into the copied tree and starts with no run-time listeners.
template <class... Args>
class PersistentEvent {
 public:
  PersistentEvent() = default;
  PersistentEvent(const PersistentEvent&) = delete;
  PersistentEvent& operator=(const PersistentEvent&) = delete;

  EventToken Subscribe(typename Event<Args...>::Handler handler) { return state_->runtime.Subscribe(std::move(handler)); }
  void Unsubscribe(EventToken& token) { state_->runtime.Unsubscribe(token); }
  // Removes the run-time listeners; the persistent calls are data and stay.
  void Clear() { state_->runtime.Clear(); }
  bool HasListeners() const { return !state_->calls.empty() || state_->runtime.HasListeners(); }

  void Raise(Args... args) const {
    // The state outlives a call that destroys this event's owner.
    std::shared_ptr<State> s = state_;
    for (std::size_t i = 0; i < s->calls.size(); ++i) s->calls[i].Invoke();
    s->runtime.Raise(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  const std::vector<PersistentCall>& persistentCalls() const { return state_->calls; }
  std::vector<PersistentCall>& persistentCalls() { return state_->calls; }

 private:
  struct State {
    std::vector<PersistentCall> calls;
    Event<Args...> runtime;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

template <class... Args>
struct Serial<PersistentEvent<Args...>> {
  using Calls = std::vector<PersistentCall>;
  static constexpr FieldKind kind = FieldKind::List;
  static Json Write(const PersistentEvent<Args...>& v) { return Serial<Calls>::Write(v.persistentCalls()); }
  static void Read(PersistentEvent<Args...>& v, const Json& j, ReadContext& ctx) {
    Serial<Calls>::Read(v.persistentCalls(), j, ctx);
    for (auto& c : v.persistentCalls()) c.Resolve();
  }
  static void Copy(PersistentEvent<Args...>& d, const PersistentEvent<Args...>& s, const CopyContext& c) {
    Serial<Calls>::Copy(d.persistentCalls(), s.persistentCalls(), c);
    for (auto& call : d.persistentCalls()) call.Resolve();
  }
};

}  // namespace engine
