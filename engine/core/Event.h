#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Token returned by Event::Subscribe; 0 means "not subscribed".
using EventToken = std::uint64_t;

// A list of callbacks owned by the object that raises it. Raising walks a snapshot:
// a handler added during a raise is not called in it, one removed during it is skipped.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  EventToken Subscribe(Handler handler) {
    if (!handler) return 0;
    auto& s = state();
    auto entry = std::make_shared<Entry>(Entry{++s.nextId, std::move(handler), true});
    s.entries.push_back(std::move(entry));
    return s.nextId;
  }

  // Removes the handler and clears the token.
  void Unsubscribe(EventToken& token) {
    if (token == 0 || !state_) return;
    auto& entries = state_->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i]->id != token) continue;
      entries[i]->alive = false;
      if (state_->raising == 0) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      else state_->dirty = true;
      break;
    }
    token = 0;
  }

  void Clear() {
    if (!state_) return;
    for (auto& e : state_->entries) e->alive = false;
    if (state_->raising == 0) state_->entries.clear();
    else state_->dirty = true;
  }

  bool HasListeners() const {
    if (!state_) return false;
    for (auto& e : state_->entries)
      if (e->alive) return true;
    return false;
  }

  void Raise(Args... args) const {
    if (!state_ || state_->entries.empty()) return;
    // The state outlives a handler that destroys this event's owner.
    std::shared_ptr<State> s = state_;
    const std::size_t count = s->entries.size();
    ++s->raising;
    struct Guard {
      State& s;
      ~Guard() {
        if (--s.raising == 0 && s.dirty) {
          std::erase_if(s.entries, [](const auto& e) { return !e->alive; });
          s.dirty = false;
        }
      }
    } guard{*s};
    for (std::size_t i = 0; i < count && i < s->entries.size(); ++i) {
      std::shared_ptr<Entry> e = s->entries[i];
      if (e->alive) e->fn(args...);
    }
  }

  void operator()(Args... args) const { Raise(args...); }

 private:
  struct Entry {
    EventToken id;
    Handler fn;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    EventToken nextId = 0;
    int raising = 0;
    bool dirty = false;
  };
  State& state() {
    if (!state_) state_ = std::make_shared<State>();
    return *state_;
  }
  std::shared_ptr<State> state_;
};

}  // namespace engine
