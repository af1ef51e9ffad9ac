#include "_Game/Tools/GamePool.h"

#include "engine/object/GameObject.h"

namespace Gravelmarch {

CorvalleTools::Core::Pool* GamePool::Get() {
  using CorvalleTools::Core::Pool;
  if (Pool* pool = Pool::Instance()) return pool;
  return engine::GameObject::Create("Pool")->AddComponent<Pool>();
}

}  // namespace Gravelmarch
