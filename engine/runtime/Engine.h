#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/BehaviourList.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/EngineModule.h"
#include "engine/runtime/RoutineScheduler.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class SceneManager;
class AssetDatabase;
class Transform;
class TypeInfo;

struct EngineConfig {
  double fixedDeltaTime = 0.02;
  std::string assetsRoot;  // empty: GRAVELMARCH_ASSETS_DIR or ./assets
};

// The world: owns every scene object, runs the frame and the lifecycle. One is current
// at a time; the static facades (Time, Object::Destroy, FindObjectsOfType) use it.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  static Engine& Get();

  // One frame of `dt` seconds of real time.
  void Step(double dt);
  void StepFrames(int frames, double dt = 1.0 / 60.0);
  // Steps frames of `dt` until `seconds` of real time have passed.
  void RunFor(double seconds, double dt = 1.0 / 60.0);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return *routines_; }
  SceneManager& scenes() { return *scenes_; }
  AssetDatabase& assets() { return *assets_; }

  template <class M>
  M* AddModule(std::unique_ptr<M> module) {
    M* raw = module.get();
    modules_.push_back(std::move(module));
    const std::size_t id = ModuleTypeId<M>();
    if (id >= moduleIndex_.size()) moduleIndex_.resize(id + 1, nullptr);
    moduleIndex_[id] = raw;
    return raw;
  }
  template <class M>
  M* GetModule() const {
    const std::size_t id = ModuleTypeId<M>();
    return id < moduleIndex_.size() ? static_cast<M*>(moduleIndex_[id]) : nullptr;
  }

  // Objects
  GameObject* NewGameObject(std::string name, Scene& scene, Transform* parent, const TypeInfo* transformType = nullptr);
  void Destroy(Object* object, double delay);
  void DestroyImmediate(Object* object);
  std::size_t objectCount() const { return objects_.size(); }

  // Quit: OnApplicationQuit to every behaviour, then the host loop stops.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  bool isQuitting() const { return quitting_; }
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // Run once when this engine is torn down: owners of static state reset it here.
  static void AtTeardown(std::function<void()> reset);

  // Lifecycle entry points used by objects and loaders.
  void OnComponentAdded(Component& c);
  void ActivateTrees(const std::vector<GameObject*>& roots);
  void DeactivateTree(GameObject& root);
  void EnableBehaviour(Behaviour& b);
  void DisableBehaviour(Behaviour& b);
  void RunPendingStarts();
  std::uint64_t NextCreationIndex() { return ++creationCounter_; }

  // Calls a behaviour callback, logging an exception with the object's name.
  template <class F>
  static void Guard(Behaviour& b, const char* what, F&& f);

 private:
  friend class GameObject;
  void DestroyGameObjectNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void FreeGameObject(GameObject& go);
  // Behaviours that have woken, in object order; only enabled and active ones when asked.
  std::vector<Ref<Behaviour>> Behaviours(bool activeOnly) const;
  void ProcessDestroys();
  void FixedStep();
  static BehaviourList::Key KeyOf(const Behaviour& b);
  // By index: a module may be added while the modules run.
  template <class F>
  void ForEachModule(F&& f) {
    for (std::size_t i = 0; i < modules_.size(); ++i) f(*modules_[i]);
  }
  void List(Behaviour& b);
  void Unlist(Behaviour& b);
  void CollectActivation(GameObject& go, bool parentActive, std::vector<Component*>& out);
  void CollectDeactivation(GameObject& go, std::vector<Behaviour*>& out);
  Ticks ScaledNow() const { return clock_.inFixedStep ? clock_.fixedTime : clock_.time; }

  EngineConfig config_;
  Clock clock_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<AssetDatabase> assets_;
  std::vector<std::unique_ptr<EngineModule>> modules_;
  // By a small number per module type, given on first use: modules are looked up on hot paths.
  static std::size_t NextModuleTypeId();
  template <class M>
  static std::size_t ModuleTypeId() {
    static const std::size_t id = NextModuleTypeId();
    return id;
  }
  std::vector<EngineModule*> moduleIndex_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Object>> destroyQueue_;
  struct TimedDestroy {
    Ref<Object> object;
    Ticks at;
  };
  std::vector<TimedDestroy> timedDestroys_;

  BehaviourList pendingStart_, fixedUpdate_, update_, lateUpdate_;
  std::uint64_t creationCounter_ = 0;
  bool quitRequested_ = false;
  bool quitting_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine

#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"

template <class F>
void engine::Engine::Guard(Behaviour& b, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(e, std::string(what) + " of " + b.name());
  } catch (...) {
    Debug::LogException("unknown exception", std::string(what) + " of " + b.name());
  }
}
