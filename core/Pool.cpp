#include "core/Pool.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Instantiate.h"

namespace CorvalleTools::Core {

GM_REGISTER(Pool::PrewarmPoolData, "CorvalleTools.Core.Pool.PrewarmPoolData") {
  t.Field("Prefab", &PrewarmPoolData::Prefab);
  t.Field("Count", &PrewarmPoolData::Count);
}

GM_REGISTER(Pool, "CorvalleTools.Core.Pool") { t.Field("_prewarmPoolDatas", &Pool::_prewarmPoolDatas); }

void Pool::Awake() { Registered::Set(this); }

void Pool::Start() {
  const std::vector<PrewarmPoolData> entries = _prewarmPoolDatas;
  for (const PrewarmPoolData& entry : entries) PrewarmPool(entry);
}

bool Pool::PoolExists(const engine::GameObject& prefab) const { return _pools.count(prefab.id()) > 0; }

const Pool::PoolData* Pool::GetPoolData(const engine::GameObject& prefab) const {
  auto it = _pools.find(prefab.id());
  return it == _pools.end() ? nullptr : &it->second;
}

Pool::PoolData& Pool::CreatePool(engine::GameObject& prefab) {
  if (auto it = _pools.find(prefab.id()); it != _pools.end()) return it->second;
  engine::GameObject* holder = engine::GameObject::Create("", transform());
  PoolData data;
  data.Name = prefab.name();
  std::replace(data.Name.begin(), data.Name.end(), '|', ' ');
  data.Prefab = &prefab;
  data.Parent = holder->transform();
  holder->SetName("Pool " + data.Name);
  // By the form the instances are named with, so that Remove(instance) finds it.
  _prefabByNames[data.Name] = &prefab;
  return _pools.emplace(prefab.id(), std::move(data)).first->second;
}

Pool::PoolData& Pool::PoolOf(engine::GameObject& prefab) {
  auto it = _pools.find(prefab.id());
  return it != _pools.end() ? it->second : CreatePool(prefab);
}

engine::GameObject* Pool::Create(engine::GameObject& prefab) {
  return CreateInternal(prefab, Placing::Keep, {}, {}, nullptr);
}

engine::GameObject* Pool::Create(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation) {
  return CreateInternal(prefab, Placing::World, position, rotation, nullptr);
}

engine::GameObject* Pool::Create(engine::GameObject& prefab, engine::Transform* parent) {
  return CreateInternal(prefab, Placing::Parent, {}, {}, parent);
}

engine::GameObject* Pool::CreateInternal(engine::GameObject& prefab, Placing placing, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent) {
  PoolData& pool = PoolOf(prefab);
  engine::GameObject* instance = nullptr;
  // Instances destroyed by someone else while queued are dropped on the way.
  while (!instance && pool.CanRecycle()) {
    instance = pool.Destroyed.front().get();
    pool.Destroyed.pop_front();
  }
  if (instance) {
    if (placing == Placing::World) {
      instance->transform()->SetPosition(position);
      instance->transform()->SetRotation(rotation);
    } else if (placing == Placing::Parent) {
      instance->transform()->SetParent(parent, true);
      instance->transform()->SetLocalPosition(engine::Vector3(0.f));
      instance->transform()->SetLocalRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    }
    instance->SetActive(true);
  } else {
    instance = NewInstance(pool, placing == Placing::Parent ? parent : pool.Parent.get());
    // Placed only after the copy's enable hooks ran, as a reused instance is.
    if (placing == Placing::World) {
      instance->transform()->SetPosition(position);
      instance->transform()->SetRotation(rotation);
    }
    if (!instance->activeSelf()) instance->SetActive(true);
  }
  // A return scheduled during the previous life must not take this one back.
  CancelPendingRemoves(instance->id());
  pool.Alive.emplace_back(instance);
  return instance;
}

engine::GameObject* Pool::NewInstance(PoolData& pool, engine::Transform* parent) {
  const int number = pool.NextNumber++;
  engine::GameObject* instance = engine::Instantiate(*pool.Prefab, parent);
  instance->SetName(engine::Format("{0} |{1}", pool.Name, number));
  return instance;
}

bool Pool::Remove(engine::GameObject& instance, engine::GameObject& prefab) {
  auto it = _pools.find(prefab.id());
  return it != _pools.end() && GiveBack(it->second, instance);
}

bool Pool::Remove(engine::GameObject& instance) {
  auto name = _prefabByNames.find(GetPrefabName(instance.name()));
  if (name == _prefabByNames.end()) return false;
  // Keyed by the template's id, which stays a valid key after the template is gone.
  auto it = _pools.find(name->second.id());
  return it != _pools.end() && GiveBack(it->second, instance);
}

bool Pool::GiveBack(PoolData& pool, engine::GameObject& instance) {
  auto alive = std::find_if(pool.Alive.begin(), pool.Alive.end(),
                            [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &instance; });
  if (alive == pool.Alive.end()) return false;
  pool.Alive.erase(alive);
  CancelPendingRemoves(instance.id());
  instance.SetActive(false);
  pool.Destroyed.emplace_back(&instance);
  return true;
}

std::string Pool::GetPrefabName(const std::string& name) {
  std::string before = name.substr(0, name.find('|'));
  if (!before.empty()) before.pop_back();
  return before;
}

void Pool::RemoveIn(engine::GameObject& instance, float seconds) {
  engine::RoutineHandle h = StartRoutine(RemoveAfter(engine::Ref<engine::GameObject>(&instance), seconds));
  if (h.IsRunning()) pendingRemoves_[instance.id()].push_back(h);
}

engine::Routine Pool::RemoveAfter(engine::Ref<engine::GameObject> instance, double seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::GameObject* go = instance.get()) Remove(*go);
  CancelPendingRemoves(instance.id());
}

void Pool::CancelPendingRemoves(engine::ObjectId instance) {
  auto it = pendingRemoves_.find(instance);
  if (it == pendingRemoves_.end()) return;
  const std::vector<engine::RoutineHandle> handles = std::move(it->second);
  pendingRemoves_.erase(it);
  for (const engine::RoutineHandle& h : handles) StopRoutine(h);
}

void Pool::PrewarmPool(engine::GameObject& prefab, int count) {
  PoolData& pool = PoolOf(prefab);
  while (pool.NextIndex() < count) {
    engine::GameObject* instance = NewInstance(pool, pool.Parent.get());
    pool.Destroyed.emplace_back(instance);
    instance->SetActive(false);
  }
}

void Pool::PrewarmPool(const PrewarmPoolData& entry) {
  if (engine::GameObject* prefab = entry.Prefab.get()) PrewarmPool(*prefab, entry.Count);
}

}  // namespace CorvalleTools::Core
