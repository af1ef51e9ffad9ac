#pragma once
#include <deque>
#include <map>
#include <type_traits>
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace CorvalleTools::Core {

// A persistent service keeping pools of inactive copies of template objects, keyed by
// template, with immediate and delayed return. Separate from Pool; shares nothing with it.
class ObjectPooler : public engine::Behaviour {
  GM_OBJECT(ObjectPooler, engine::Behaviour)
 public:
  static constexpr const char* kObjectName = "PoolParty (Singleton)";

  static ObjectPooler* Instance();

  // A second call for the same template keeps the first pool.
  static void CreatePool(engine::GameObject& prefab);
  static bool HasPool(const engine::GameObject& prefab);
  static void SetPoolSize(engine::GameObject& prefab, int size);
  // A component stands for its scene object in these forms.
  static void SetPoolSize(engine::Component& prefab, int size) { SetPoolSize(*prefab.gameObject(), size); }

  static engine::GameObject* Instantiate(engine::GameObject& prefab, engine::Transform* parent = nullptr);
  static engine::GameObject* Instantiate(engine::GameObject& prefab, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent = nullptr);
  template <class T>
  static T* Instantiate(T& source, engine::Transform* parent = nullptr) {
    engine::GameObject* copy = Instantiate(*source.gameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* Instantiate(T& source, engine::Vector3 position, engine::Quaternion rotation,
                        engine::Transform* parent = nullptr) {
    engine::GameObject* copy = Instantiate(*source.gameObject(), position, rotation, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // Returns a handed-out copy now; any other object is logged and destroyed.
  static void Destroy(engine::GameObject* obj);
  // Returns it after `t` seconds of game time; a second request replaces the first.
  static void Destroy(engine::GameObject* obj, float t);
  template <class C>
    requires std::is_base_of_v<engine::Component, C>
  static void Destroy(C* obj) {
    Destroy(obj ? obj->gameObject() : nullptr);
  }
  template <class C>
    requires std::is_base_of_v<engine::Component, C>
  static void Destroy(C* obj, float t) {
    Destroy(obj ? obj->gameObject() : nullptr, t);
  }
  static void ReleasePoolObjects(engine::GameObject& prefab);
  static void ReleasePoolObjects(engine::Component& prefab) { ReleasePoolObjects(*prefab.gameObject()); }
  static void ReleaseAllPoolsObjects();

  // Idle and handed-out copies of a template (destroyed ones not counted).
  static int IdleCount(const engine::GameObject& prefab);
  static int InUseCount(const engine::GameObject& prefab);
  static engine::GameObject* Container(const engine::GameObject& prefab);

  void OnDestroy() override;

 private:
  struct PoolEntry {
    engine::Ref<engine::GameObject> prefab;
    std::deque<engine::Ref<engine::GameObject>> idle;
    std::vector<engine::Ref<engine::GameObject>> inUse;
    engine::Ref<engine::GameObject> container;
  };
  struct Shared;
  static Shared& S();
  static PoolEntry* Find(const engine::GameObject& prefab);
  static engine::GameObject* NewIdleCopy(PoolEntry& pool);
  static void Prune(PoolEntry& pool);
  static engine::Routine DelayedReturn(engine::Ref<engine::GameObject> obj, float t);
};

}  // namespace CorvalleTools::Core
