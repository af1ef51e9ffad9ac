#pragma once
#include "core/TeardownInstance.h"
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
  static T* Instance() { return TeardownInstance<T>::Get(); }

  // Registers this component, replacing any registered one.
  void Awake() override {
    TeardownInstance<T>::Set(static_cast<T*>(this));
  }

 protected:
  static T* instance() { return Instance(); }

 private:
};

}  // namespace CorvalleTools::Core
