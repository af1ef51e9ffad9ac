#pragma once
#include "core/SingletonAttribute.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"

namespace CorvalleTools::Core {

// Non-generic root of every Singleton<T>. It carries the registration (and with it the
// execution order) that the concrete singleton classes inherit.
class SingletonBase : public engine::Behaviour {
  GM_OBJECT(SingletonBase, engine::Behaviour)
 public:
  // Singletons run their creation and per-frame steps before ordinary components.
  static constexpr int kExecutionOrder = -1000;

 protected:
  SingletonBase() = default;
  // Destroyed, or under an object that is: Destroy is deferred to the end of the frame,
  // so such a component is still found by the scene lookup but must not be registered.
  static bool IsDying(const engine::Component& c);
  static void DestroyAs(engine::Component& c, SingletonAttribute::DestroyMode mode);
};

// A component with one registered instance per class T. T declares
// GM_OBJECT(T, Singleton<T>) and may set its policy with the "Singleton" class attribute.
// Classes that override Awake, OnDestroy or OnApplicationQuit call this class's version.
template <class T>
class Singleton : public SingletonBase {
 public:
  using Policy = SingletonAttribute;

  // The registered instance; found in the loaded scenes or created as the policy allows.
  static T* Instance() {
    if (!instance_) InstantiateInternal(nullptr, nullptr, false);
    return instance_.get();
  }
  // Registers `instance` (or finds or creates one, on `go` when given) whatever the
  // class's create-on-demand mode.
  static void Instantiate(T* instance, engine::GameObject* go) { InstantiateInternal(instance, go, true); }
  static void Uninstantiate(bool destroyWholeObject) {
    T* current = instance_.get();
    if (!current) return;
    if (destroyWholeObject) engine::Object::Destroy(current->gameObject());
    else engine::Object::Destroy(current);
  }
  // The registered instance, never found or created.
  static T* RegisteredInstance() { return instance_.get(); }
  static bool applicationQuitting() { return onApplicationQuit_; }

  void Awake() override {
    if (instance_.get() != this) InstantiateInternal(static_cast<T*>(this), nullptr, false);
  }
  void OnDestroy() override {
    if (instance_.get() != this) return;
    OnUninstantiate();
    instance_.Reset();
  }
  void OnApplicationQuit() override {
    onApplicationQuit_ = true;
    ResetAtTeardown();
  }

 protected:
  static T* instance() { return Instance(); }
  virtual void OnInstantiate() {}
  virtual void OnUninstantiate() {}

 private:
  static void InstantiateInternal(T* given, engine::GameObject* go, bool forceCreate) {
    if (onApplicationQuit_ || engine::Engine::Get().isQuitting()) return;
    const Policy policy = Policy::Of(T::StaticType());
    // A registered instance already being destroyed counts as gone.
    if (instance_ && !IsDying(*instance_)) {
      if (policy.MultipleInstance() == Policy::MultipleInstanceMode::Ignore) {
        if (given && given != instance_.get()) DestroyAs(*given, policy.Destroy());
        return;
      }
      Uninstantiate(policy.Destroy() == Policy::DestroyMode::WholeObject);
    }
    instance_ = FindLive();
    if (!instance_ && (forceCreate || policy.AutoCreate() == Policy::AutoCreateMode::Enable)) {
      if (!go) go = engine::GameObject::Create(T::StaticType().fullName);
      // Its Awake registers it already when `go` is active; on an inactive object it has
      // not woken yet and is registered here.
      instance_ = go->AddComponent<T>();
    }
    if (!instance_) return;
    ResetAtTeardown();
    if (policy.KeepAcrossLoads() == Policy::KeepAcrossLoadsMode::Enable)
      engine::Engine::Get().scenes().DontDestroyOnLoad(*instance_->gameObject());
  }

  static T* FindLive() {
    for (T* candidate : engine::FindObjectsOfType<T>())
      if (!IsDying(*candidate)) return candidate;
    return nullptr;
  }

  // Static state belongs to one engine run; a new engine starts without it.
  static void ResetAtTeardown() {
    if (resetScheduled_) return;
    resetScheduled_ = true;
    engine::Engine::AtTeardown([] {
      instance_.Reset();
      onApplicationQuit_ = false;
      resetScheduled_ = false;
    });
  }

  static inline engine::Ref<T> instance_;
  static inline bool onApplicationQuit_ = false;
  static inline bool resetScheduled_ = false;
};

}  // namespace CorvalleTools::Core
