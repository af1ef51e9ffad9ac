#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Engine.h"

namespace CorvalleTools::Core {

// Non-generic root of every SingletonAutoInitialize<T>: its before-first-scene hook gives
// each concrete subclass a persistent object of its own.
class SingletonAutoInitializeBase : public engine::Behaviour {
  GM_OBJECT(SingletonAutoInitializeBase, engine::Behaviour)
 public:
  static constexpr int kExecutionOrder = -1100;
  static constexpr const char* kHookName = "SingletonAutoInitialize";

  // For every concrete registered subclass: an object named with the class's full name,
  // holding one component of it, kept across scene loads.
  static void CreateAll();

 protected:
  SingletonAutoInitializeBase() = default;
};

// A component created before the first scene loads; never created on demand.
// T declares GM_OBJECT(T, SingletonAutoInitialize<T>).
template <class T>
class SingletonAutoInitialize : public SingletonAutoInitializeBase {
 public:
  static T* Instance() { return instance_.get(); }

  // Registers this component, replacing any registered one.
  void Awake() override {
    instance_ = static_cast<T*>(this);
    if (resetScheduled_) return;
    resetScheduled_ = true;
    engine::Engine::AtTeardown([] {
      instance_.Reset();
      resetScheduled_ = false;
    });
  }

 protected:
  static T* instance() { return Instance(); }

 private:
  static inline engine::Ref<T> instance_;
  static inline bool resetScheduled_ = false;
};

}  // namespace CorvalleTools::Core
