#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::Menus {

// A pool of UI objects per template, each pool in its own container under this object.
// Objects are named "<template name> |<index>"; '|' in a template's name reads as a space.
class UiPool : public engine::Behaviour {
  GM_OBJECT(UiPool, engine::Behaviour)
 public:
  struct PoolData {
    std::string Name;
    engine::Ref<engine::GameObject> Prefab;
    std::deque<engine::Ref<engine::GameObject>> Destroyed;
    std::vector<engine::Ref<engine::GameObject>> Alive;
    engine::Ref<engine::Transform> Parent;
    bool CanRecycle() const { return !Destroyed.empty(); }
    std::size_t NextIndex() const { return Destroyed.size() + Alive.size(); }
  };

  // A pool to fill ahead of time, as set in the data.
  struct PrewarmPoolData {
    GM_RECORD(PrewarmPoolData, engine::NoBase)
   public:
    engine::Ref<engine::GameObject> Prefab;
    int Count = 0;
  };

  engine::GameObject* Create(engine::GameObject& prefab);
  engine::GameObject* Create(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation);
  engine::GameObject* Create(engine::GameObject& prefab, engine::Transform& parent);
  // False, changing nothing, for an object no pool handed out.
  bool Remove(engine::GameObject& object);
  void RemoveIn(engine::GameObject& object, float inTime);
  bool PoolExists(engine::GameObject& prefab) const { return pools_.count(&prefab) > 0; }
  void PrewarmPool(engine::GameObject& prefab, int count);
  // Nothing without a template.
  void PrewarmPool(const PrewarmPoolData& data);
  const PoolData* Pool(engine::GameObject& prefab) const;

 private:
  PoolData& PoolOf(engine::GameObject& prefab);
  engine::GameObject* Take(engine::GameObject& prefab, engine::Transform* parent);
  engine::GameObject* Make(PoolData& pool, engine::Transform* parent);

  std::map<const engine::GameObject*, PoolData> pools_;
  std::map<std::string, engine::Ref<engine::GameObject>> prefabByNames_;
};

}  // namespace CorvalleTools::Menus
