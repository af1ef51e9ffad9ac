/*
 * Keeps one pool per UI template and reuses removed objects instead of instantiating new ones. The
 * Create overloads go through Take, which finds or builds the pool, reuses a waiting object or
 * makes one, and lists it as alive. Remove goes the other way: it reads the pool's name out of the
 * object's own name, so an object must keep the name given by Make until it is returned.
 */
#include "CorvalleTools/MenuManager/Utils/UiPool.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

GM_REGISTER(UiPool, "CorvalleTools.Menus.Utils.UiPool") {}
GM_REGISTER(UiPool::PrewarmPoolData, "CorvalleTools.Menus.Utils.UiPool.PrewarmPoolData") {
  t.Field("Prefab", &UiPool::PrewarmPoolData::Prefab);
  t.Field("Count", &UiPool::PrewarmPoolData::Count);
}

namespace {
// Remove cuts an object's name at the first '|', so a template's own bars must go: "A|B" becomes
// "A B", and its objects are named like "A B |0".
std::string PoolName(std::string name) {
  std::replace(name.begin(), name.end(), '|', ' ');
  return name;
}
// Both references are tested after the wait, since the pool or the object may be gone by then.
engine::Routine RemovingIn(engine::Ref<UiPool> pool, engine::Ref<engine::GameObject> object, float inTime) {
  co_await engine::WaitForSeconds(inTime);
  if (pool && object) pool->Remove(*object);
}
}  // namespace

UiPool::PoolData& UiPool::PoolOf(engine::GameObject& prefab) {
  if (auto it = pools_.find(&prefab); it != pools_.end()) return it->second;
  PoolData data;
  data.Name = PoolName(prefab.name());
  data.Prefab = &prefab;
  engine::GameObject* container = engine::CreateUiObject("Pool " + data.Name, transform());
  auto* rt = static_cast<engine::RectTransform*>(container->transform());
  rt->SetLocalPosition({0.f, 0.f, 0.f});
  rt->SetLocalScale({1.f, 1.f, 1.f});
  rt->SetAnchorMin({0.f, 0.f});
  rt->SetAnchorMax({0.f, 0.f});
  rt->SetSizeDelta({0.f, 0.f});
  data.Parent = rt;
  prefabByNames_[data.Name] = &prefab;
  return pools_.emplace(&prefab, std::move(data)).first->second;
}

engine::GameObject* UiPool::Make(PoolData& pool, engine::Transform* parent) {
  engine::GameObject* go = engine::Instantiate(*pool.Prefab, parent ? parent : pool.Parent.get());
  // The index counts the objects already listed, so the caller must list the new one afterwards or
  // the next would repeat its number.
  go->SetName(pool.Name + " |" + std::to_string(pool.NextIndex()));
  return go;
}

engine::GameObject* UiPool::Take(engine::GameObject& prefab, engine::Transform* parent) {
  PoolData& pool = PoolOf(prefab);
  if (engine::Transform* c = pool.Parent.get()) c->SetAsLastSibling();
  // Objects destroyed outside the pool are dropped from its queue.
  while (pool.CanRecycle() && !pool.Destroyed.front()) pool.Destroyed.pop_front();
  engine::GameObject* go = nullptr;
  if (pool.CanRecycle()) {
    // The longest-waiting object goes first; without a parent it stays under the container, where
    // it has been waiting.
    go = pool.Destroyed.front().get();
    pool.Destroyed.pop_front();
    if (parent) go->transform()->SetParent(parent, true);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
  } else {
    go = Make(pool, parent);
  }
  pool.Alive.push_back(go);
  return go;
}

engine::GameObject* UiPool::Create(engine::GameObject& prefab) { return Take(prefab, nullptr); }

engine::GameObject* UiPool::Create(engine::GameObject& prefab, engine::Vector3 position, engine::Quaternion rotation) {
  engine::GameObject* go = Take(prefab, nullptr);
  go->transform()->SetPosition(position);
  go->transform()->SetRotation(rotation);
  return go;
}

engine::GameObject* UiPool::Create(engine::GameObject& prefab, engine::Transform& parent) { return Take(prefab, &parent); }

bool UiPool::Remove(engine::GameObject& object) {
  const std::string& name = object.name();
  const auto bar = name.find('|');
  if (bar == std::string::npos || bar == 0) return false;
  // "Rock |3" has its bar at 5, so four characters are taken and the space before the bar is left
  // out.
  auto it = prefabByNames_.find(name.substr(0, bar - 1));
  if (it == prefabByNames_.end() || !it->second) return false;
  PoolData& pool = pools_.at(it->second.get());
  auto alive = std::find_if(pool.Alive.begin(), pool.Alive.end(),
                            [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &object; });
  // An object already returned is not among the alive, so a second Remove stops here and cannot
  // queue it twice.
  if (alive == pool.Alive.end()) return false;
  pool.Alive.erase(alive);
  if (object.transform()->parent() != pool.Parent.get()) object.transform()->SetParent(pool.Parent.get(), true);
  object.SetActive(false);
  pool.Destroyed.push_back(&object);
  return true;
}

void UiPool::RemoveIn(engine::GameObject& object, float inTime) { StartRoutine(RemovingIn(this, &object, inTime)); }

// The count is the pool's total, alive ones included: with 2 alive, 1 waiting and a count of 5,
// two more are made.
void UiPool::PrewarmPool(engine::GameObject& prefab, int count) {
  PoolData& pool = PoolOf(prefab);
  while (static_cast<int>(pool.NextIndex()) < count) {
    engine::GameObject* go = Make(pool, nullptr);
    pool.Destroyed.push_back(go);
    go->SetActive(false);
  }
}

void UiPool::PrewarmPool(const PrewarmPoolData& data) {
  if (engine::GameObject* prefab = data.Prefab.get()) PrewarmPool(*prefab, data.Count);
}

const UiPool::PoolData* UiPool::Pool(engine::GameObject& prefab) const {
  auto it = pools_.find(&prefab);
  return it == pools_.end() ? nullptr : &it->second;
}

}  // namespace CorvalleTools::Menus
