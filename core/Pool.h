#pragma once
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/TeardownInstance.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace CorvalleTools::Core {

// The scene-wide pool of scene objects keyed by template. Given-back instances are
// deactivated and handed out again by the next Create of the same template; the pool never
// destroys them. Instances are named "<pool name> |<running number>" so that Remove can
// find their template from the name alone.
class Pool : public engine::Behaviour {
  GM_OBJECT(Pool, engine::Behaviour)
 public:
  struct PoolData {
    std::string Name;  // the template's name, "|" replaced by a blank
    engine::Ref<engine::GameObject> Prefab;
    std::deque<engine::Ref<engine::GameObject>> Destroyed;  // ready for reuse, oldest first
    std::vector<engine::Ref<engine::GameObject>> Alive;      // handed out
    engine::Ref<engine::Transform> Parent;                   // holder of new instances

    bool CanRecycle() const { return !Destroyed.empty(); }
    // Instances held, queued or handed out.
    int NextIndex() const { return static_cast<int>(Destroyed.size() + Alive.size()); }
    // Running number of the next new instance. It never goes down, not even when queued
    // instances destroyed elsewhere are dropped, so live instances keep distinct names.
    int NextNumber = 0;
  };

  struct PrewarmPoolData {
    GM_RECORD(PrewarmPoolData, engine::NoBase)
   public:
    engine::Ref<engine::GameObject> Prefab;
    int Count = 0;
  };

  // The pool component; none once its object is gone.
  static Pool* Instance() { return Registered::Get(); }
  static bool Exists() { return Registered::Exists(); }

  std::vector<PrewarmPoolData> _prewarmPoolDatas;

  void Awake() override;
  void Start() override;

  // An active instance of the template: the oldest given-back one, or a new one.
  engine::GameObject* Create(engine::GameObject& prefab);
  engine::GameObject* Create(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation);
  engine::GameObject* Create(engine::GameObject& prefab, engine::Transform* parent);

  // Gives an instance in use back; false when the template has no pool or the instance is
  // not handed out by it (so a second return never queues one object twice).
  bool Remove(engine::GameObject& instance, engine::GameObject& prefab);
  // The same, with the template found from the instance's name.
  bool Remove(engine::GameObject& instance);
  // Gives the instance back after `seconds` of scaled time, unless it is given back or
  // handed out again before.
  void RemoveIn(engine::GameObject& instance, float seconds);

  void PrewarmPool(engine::GameObject& prefab, int count);
  void PrewarmPool(const PrewarmPoolData& entry);

  bool PoolExists(const engine::GameObject& prefab) const;
  PoolData& CreatePool(engine::GameObject& prefab);
  // Null when the template has no pool.
  const PoolData* GetPoolData(const engine::GameObject& prefab) const;
  // "Spark |3" -> "Spark": the part before the first "|" without the blank before it.
  // Instances of a template whose name holds "|" are named, and found, by the pool's Name.
  static std::string GetPrefabName(const std::string& name);

 private:
  enum class Placing { Keep, World, Parent };
  engine::GameObject* CreateInternal(engine::GameObject& prefab, Placing placing, engine::Vector3 position,
                                     engine::Quaternion rotation, engine::Transform* parent);
  PoolData& PoolOf(engine::GameObject& prefab);
  // A new instance under `parent`, named with the pool's next running number.
  engine::GameObject* NewInstance(PoolData& pool, engine::Transform* parent);
  bool GiveBack(PoolData& pool, engine::GameObject& instance);
  void CancelPendingRemoves(engine::ObjectId instance);
  engine::Routine RemoveAfter(engine::Ref<engine::GameObject> instance, double seconds);

  std::unordered_map<engine::ObjectId, PoolData> _pools;                     // by template
  std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _prefabByNames;
  std::unordered_map<engine::ObjectId, std::vector<engine::RoutineHandle>> pendingRemoves_;  // by instance

  using Registered = TeardownInstance<Pool>;
};

}  // namespace CorvalleTools::Core
