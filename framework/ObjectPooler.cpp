/*
 * Reuses deactivated copies of template objects instead of creating a new one for each request.
 * Instantiate takes an idle copy of the template or makes one, notes it as in use and activates
 * it; Destroy deactivates it and moves it back to the idle queue. Pools, waiting returns and the
 * service object live in one static Shared, so the static methods need no instance from the
 * caller. Delayed returns run as routines on that service object.
 */
#include "framework/ObjectPooler.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/object/Transform.h"
#include "engine/scene/Find.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/ResetAtTeardown.h"

namespace CorvalleTools::Core {

GM_REGISTER(ObjectPooler, "CorvalleTools.Core.ObjectPooler") {}

struct ObjectPooler::Shared {
  engine::Ref<ObjectPooler> instance;
  // In registration order. Entries stay at one address: a copy being made may create
  // another pool while its own entry is in use.
  std::vector<std::unique_ptr<PoolEntry>> pools;
  // Waiting delayed returns by object id, so that a newer request or an immediate return can stop
  // the older routine.
  std::unordered_map<engine::ObjectId, engine::RoutineHandle> pending;
};

ObjectPooler::Shared& ObjectPooler::S() {
  static Shared s;
  // Teardown swaps in a fresh Shared, which drops the pools, the waiting returns and the instance
  // together.
  static engine::ResetAtTeardown reset([] { s = Shared{}; });
  reset.Arm();
  return s;
}

ObjectPooler* ObjectPooler::Instance() {
  Shared& s = S();
  if (!s.instance) {
    // A pooler already in the scene is preferred to a new one; either is then kept across scene
    // loads.
    ObjectPooler* found = engine::FindObjectOfType<ObjectPooler>();
    if (!found) found = engine::GameObject::Create(kObjectName)->AddComponent<ObjectPooler>();
    s.instance = found;
    engine::Engine::Get().scenes().DontDestroyOnLoad(*found->gameObject());
  }
  return s.instance.get();
}

void ObjectPooler::OnDestroy() {
  // Another pooler being destroyed must not clear the reference to the registered one.
  if (S().instance.get() == this) S().instance.Reset();
}

ObjectPooler::PoolEntry* ObjectPooler::Find(const engine::GameObject& prefab) {
  // Templates are matched by address, so two equal templates get two pools, and an entry whose
  // template was destroyed matches nothing.
  for (auto& p : S().pools)
    if (p->prefab.get() == &prefab) return p.get();
  return nullptr;
}

bool ObjectPooler::HasPool(const engine::GameObject& prefab) { return Find(prefab) != nullptr; }

void ObjectPooler::CreatePool(engine::GameObject& prefab) {
  if (Find(prefab)) return;
  auto entry = std::make_unique<PoolEntry>();
  entry->prefab = &prefab;
  entry->container = engine::GameObject::Create(prefab.name(), Instance()->transform());
  S().pools.push_back(std::move(entry));
}

void ObjectPooler::Prune(PoolEntry& pool) {
  std::erase_if(pool.idle, [](const engine::Ref<engine::GameObject>& r) { return !r; });
  std::erase_if(pool.inUse, [](const engine::Ref<engine::GameObject>& r) { return !r; });
}

engine::GameObject* ObjectPooler::NewIdleCopy(PoolEntry& pool) {
  engine::GameObject* prefab = pool.prefab.get();
  if (!prefab) return nullptr;
  // The container may have been destroyed since the pool was made, so it is created anew when
  // needed.
  if (!pool.container) pool.container = engine::GameObject::Create(prefab->name(), Instance()->transform());
  engine::GameObject* copy = engine::Instantiate(*prefab, pool.container->transform());
  Prune(pool);
  // The new copy is in neither list yet, hence the 1: with 2 idle and 3 in use the container is
  // labelled "[6]" and the template's name.
  const std::size_t count = pool.idle.size() + pool.inUse.size() + 1;
  pool.container->SetName("[" + std::to_string(count) + "] " + prefab->name());
  copy->SetActive(false);
  return copy;
}

void ObjectPooler::SetPoolSize(engine::GameObject& prefab, int size) {
  // An existing pool is left as it is, whatever the size, so this has to run before the first
  // Instantiate of the template. A size of zero or less makes a pool without copies.
  if (Find(prefab)) return;
  CreatePool(prefab);
  PoolEntry& pool = *Find(prefab);
  for (int i = 0; i < size; ++i)
    if (engine::GameObject* copy = NewIdleCopy(pool)) pool.idle.emplace_back(copy);
}

engine::GameObject* ObjectPooler::Instantiate(engine::GameObject& prefab, engine::Transform* parent) {
  return Instantiate(prefab, prefab.transform()->position(), prefab.transform()->rotation(), parent);
}

engine::GameObject* ObjectPooler::Instantiate(engine::GameObject& prefab, engine::Vector3 position,
                                              engine::Quaternion rotation, engine::Transform* parent) {
  if (!Find(prefab)) CreatePool(prefab);
  PoolEntry* pool = Find(prefab);
  engine::GameObject* copy = nullptr;
  // Copies leave at the front and come back at the end, so the one idle longest is reused first.
  while (!copy && !pool->idle.empty()) {
    copy = pool->idle.front().get();  // a copy destroyed elsewhere is skipped
    pool->idle.pop_front();
  }
  if (!copy) copy = NewIdleCopy(*pool);
  if (!copy) return nullptr;
  // Listed as in use before activation, so code that runs on activation can already return the
  // copy. Position, rotation and parent are also set while it is inactive.
  pool->inUse.emplace_back(copy);
  copy->transform()->SetPosition(position);
  copy->transform()->SetRotation(rotation);
  copy->transform()->SetParent(parent, true);
  copy->SetActive(true);
  return copy;
}

void ObjectPooler::Destroy(engine::GameObject* obj) {
  if (!obj) {
    engine::Debug::LogError("The object you want to destroy is null");
    return;
  }
  Shared& s = S();
  // A delayed return still waiting is cancelled here; otherwise it could later take the copy back
  // from whoever had received it next.
  if (auto it = s.pending.find(obj->id()); it != s.pending.end()) {
    // Reads the instance directly, because Instance() would create a pooler just to stop a
    // routine.
    if (ObjectPooler* pooler = s.instance.get()) pooler->StopRoutine(it->second);
    s.pending.erase(it);
  }
  // Only handed-out copies come back; anything else, an idle copy included, is not the
  // pooler's to keep.
  for (auto& pool : s.pools) {
    auto it = std::find(pool->inUse.begin(), pool->inUse.end(), obj);
    if (it != pool->inUse.end()) {
      pool->inUse.erase(it);
      pool->idle.emplace_back(obj);
      obj->SetActive(false);
      if (pool->container) obj->transform()->SetParent(pool->container->transform(), true);
      return;
    }
  }
  // An idle copy being destroyed must not be handed out before the end of the frame.
  for (auto& pool : s.pools) std::erase(pool->idle, obj);
  engine::Debug::LogError(obj->name() + " prefab not found, destroying");
  engine::Object::Destroy(obj);
}

engine::Routine ObjectPooler::DelayedReturn(engine::Ref<engine::GameObject> obj, float t) {
  co_await engine::WaitForSeconds(t);
  if (!obj) co_return;
  // The routine removes its own entry first, so that Destroy does not try to stop the routine it
  // is being called from.
  S().pending.erase(obj->id());
  Destroy(obj.get());
}

void ObjectPooler::Destroy(engine::GameObject* obj, float t) {
  if (!obj) {
    engine::Debug::LogError("The object you want to destroy is null");
    return;
  }
  Shared& s = S();
  ObjectPooler* pooler = Instance();
  if (auto it = s.pending.find(obj->id()); it != s.pending.end()) {
    pooler->StopRoutine(it->second);
    s.pending.erase(it);
  }
  engine::RoutineHandle h = pooler->StartRoutine(DelayedReturn(obj, t));
  // A routine that is already over gets no entry, since nothing in it would run later to remove
  // one.
  if (h.IsRunning()) s.pending[obj->id()] = h;
}

void ObjectPooler::ReleasePoolObjects(engine::GameObject& prefab) {
  PoolEntry* pool = Find(prefab);
  if (!pool) return;
  Prune(*pool);
  // Destroy erases from inUse, so the loop walks a copy. The order is reversed: A, B, C handed out
  // in turn go back as C, B, A.
  std::vector<engine::Ref<engine::GameObject>> out(pool->inUse.rbegin(), pool->inUse.rend());
  for (auto& o : out)
    if (o) Destroy(o.get());
}

void ObjectPooler::ReleaseAllPoolsObjects() {
  // Templates are gathered first, as deactivating a copy may run code that adds a pool and so
  // invalidates iteration over the pools.
  std::vector<engine::Ref<engine::GameObject>> prefabs;
  for (auto& p : S().pools) prefabs.push_back(p->prefab);
  for (auto& p : prefabs)
    if (p) ReleasePoolObjects(*p);
}

int ObjectPooler::IdleCount(const engine::GameObject& prefab) {
  PoolEntry* p = Find(prefab);
  if (!p) return 0;
  Prune(*p);
  return static_cast<int>(p->idle.size());
}

int ObjectPooler::InUseCount(const engine::GameObject& prefab) {
  PoolEntry* p = Find(prefab);
  if (!p) return 0;
  Prune(*p);
  return static_cast<int>(p->inUse.size());
}

engine::GameObject* ObjectPooler::Container(const engine::GameObject& prefab) {
  PoolEntry* p = Find(prefab);
  return p ? p->container.get() : nullptr;
}

}  // namespace CorvalleTools::Core
