#pragma once
#include "engine/object/Ref.h"
#include "engine/runtime/Engine.h"

namespace CorvalleTools::Core {

// A class-wide registered instance that belongs to one engine run: it is forgotten when
// the current engine is torn down, so a new engine starts without it.
template <class T>
class TeardownInstance {
 public:
  static T* Get() { return ref_.get(); }
  static bool Exists() { return static_cast<bool>(ref_); }
  static bool Is(const T* instance) { return ref_.get() == instance; }
  static void Set(T* instance) {
    ref_ = instance;
    if (scheduled_) return;
    scheduled_ = true;
    engine::Engine::AtTeardown([] {
      ref_.Reset();
      scheduled_ = false;
    });
  }
  // For a component going away: forgotten only when it is the registered one.
  static void Forget(const T* instance) {
    if (Is(instance)) ref_.Reset();
  }

 private:
  static inline engine::Ref<T> ref_;
  static inline bool scheduled_ = false;
};

}  // namespace CorvalleTools::Core
