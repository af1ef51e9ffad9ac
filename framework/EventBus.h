/*
 * Connects publishers and subscribers through action objects that a single hub creates on demand
 * and owns, keyed by class. Get returns the existing action or binds a new one, so whichever side
 * asks first creates it. Subscribers add callbacks to the action and keep the returned token for
 * removal; publishers call Invoke, which runs the callbacks synchronously. Nothing here takes a
 * lock, so callers on several threads must synchronise among themselves.
 */
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"

namespace CorvalleTools::Core {

class BaseEventBusAction {
 public:
  // Virtual because the hub destroys actions through pointers to this base.
  virtual ~BaseEventBusAction() = default;
};

// A process-wide hub handing out one shared action object per action class, so that
// publishers and subscribers meet by class alone.
class EventBus {
 public:
  // Subscribers without arguments, called in subscription order. A subscription is named
  // by the token AddListener returns.
  class EventBusAction : public BaseEventBusAction {
   public:
    engine::EventToken AddListener(std::function<void()> callback) {
      // Incremented before use, so the first token is 1. Removal does not give a token back, so a
      // stale one can not remove a later subscriber.
      callbacks_.push_back({++next_, std::move(callback)});
      return next_;
    }
    void RemoveListener(engine::EventToken token) { Remove(callbacks_, token); }
    void RemoveAllListener() { callbacks_.clear(); }
    void Invoke() const {
      // Walks a copy, so callbacks may add or remove listeners. One removed midway still runs this
      // round; one added waits for the next Invoke.
      auto snapshot = callbacks_;
      for (auto& c : snapshot)
        if (c.fn) c.fn();
    }
    std::size_t listenerCount() const { return callbacks_.size(); }

   private:
    struct Entry {
      engine::EventToken token;
      std::function<void()> fn;
    };
    template <class V>
    static void Remove(V& v, engine::EventToken token) {
      for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (it->token == token) {
          // A reverse iterator's base() lies one past its element, so stepping once more gives the
          // forward iterator of the match itself.
          v.erase(std::next(it).base());
          return;
        }
    }
    std::vector<Entry> callbacks_;
    engine::EventToken next_ = 0;
  };

  template <class T>
  class EventBusActionOf : public BaseEventBusAction {
   public:
    engine::EventToken AddListener(std::function<void(T)> callback) {
      callbacks_.push_back({++next_, std::move(callback)});
      return next_;
    }
    void RemoveListener(engine::EventToken token) {
      for (auto it = callbacks_.rbegin(); it != callbacks_.rend(); ++it)
        if (it->token == token) {
          callbacks_.erase(std::next(it).base());
          return;
        }
    }
    void RemoveAllListener() { callbacks_.clear(); }
    void Invoke(T value) const {
      auto snapshot = callbacks_;
      // For a by-value T each callback gets its own copy of the argument.
      for (auto& c : snapshot)
        if (c.fn) c.fn(value);
    }
    std::size_t listenerCount() const { return callbacks_.size(); }

   private:
    struct Entry {
      engine::EventToken token;
      std::function<void(T)> fn;
    };
    std::vector<Entry> callbacks_;
    engine::EventToken next_ = 0;
  };

  // An action class chosen at run time: its identity, its text and how to make one.
  struct ActionType {
    std::type_index id;
    std::string name;
    // A factory rather than an instance, so binding a class that is already registered constructs
    // nothing.
    std::function<std::unique_ptr<BaseEventBusAction>()> create;

    template <class T>
      requires std::is_base_of_v<BaseEventBusAction, T> && std::is_default_constructible_v<T>
    static ActionType Of() {
      return {typeid(T), NameOf<T>(), [] { return std::unique_ptr<BaseEventBusAction>(std::make_unique<T>()); }};
    }
  };

  class EventBusHub {
   public:
    template <class T>
    T& Get() {
      auto it = eventBusActions_.find(typeid(T));
      // The unchecked cast relies on the entry's object being of the class its key names; an
      // ActionType filled in by hand must keep id and create in step.
      if (it != eventBusActions_.end()) return static_cast<T&>(*it->second);
      return Bind<T>();
    }
    template <class T>
    T& Bind() {
      return static_cast<T&>(Bind(ActionType::Of<T>()));
    }
    // The registered action of that class; a second registration is logged and keeps the first.
    BaseEventBusAction& Bind(const ActionType& type) {
      auto it = eventBusActions_.find(type.id);
      if (it != eventBusActions_.end()) {
        engine::Debug::LogError(engine::Format("EventBusAction already registered for type {0}", type.name));
        return *it->second;
      }
      auto action = type.create();
      // Taken before the move below; ownership passes to the map but the object stays at its
      // address.
      BaseEventBusAction& ref = *action;
      eventBusActions_.emplace(type.id, std::move(action));
      return ref;
    }

   private:
    // Entries are not removed, so a reference from Get stays valid as long as the hub.
    std::map<std::type_index, std::unique_ptr<BaseEventBusAction>> eventBusActions_;
  };

  template <class T>
  static T& Get() {
    return hub().Get<T>();
  }
  static EventBusHub& hub() {
    static EventBusHub h;
    return h;
  }

 private:
  template <class T>
  static std::string NameOf() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    // The demangler allocates its result with malloc, so it is freed here once copied; freeing
    // null does nothing.
    std::free(demangled);
    return name;
  }
};

}  // namespace CorvalleTools::Core
