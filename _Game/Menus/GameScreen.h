#pragma once
#include "CorvalleTools/MenuManager/MenuManager.h"
#include "engine/object/Ref.h"

namespace Gravelmarch::Menus {

// How every game screen is found: the live one, else (with a menu manager) the registered
// screen of that class or one made from its template.
template <class T>
T* ScreenInstance(engine::Ref<T>& stored) {
  using CorvalleTools::Menus::MenuManager;
  if (stored || !MenuManager::Exists()) return stored.get();
  stored = MenuManager::RegisteredInstance()->CreateManagedMenu<T>();
  return stored.get();
}

}  // namespace Gravelmarch::Menus
