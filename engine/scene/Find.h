/*
 * Searches the live scenes for components by type, walking the tree under each root and returning
 * raw pointers that the objects still own. The list is a snapshot: it doesn't follow objects
 * created or destroyed later.
 */
#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Components of type T over the loaded scenes, then the persistent one, depth-first
// pre-order. Inactive objects only when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  static_assert(RegisteredComponent<T>, "FindObjectsOfType<T> needs T to declare GM_OBJECT(T, Base)");
  const TypeMatch match(T::StaticType());
  std::vector<T*> out;
  Engine::Get().scenes().ForEachLiveScene([&](Scene& s) {
    for (Transform* root : s.roots())
      root->gameObject()->ForEachInTree(
          [&](GameObject& go) {
            for (auto& c : go.components())
              if (match(c->componentType())) {
                auto* t = static_cast<T*>(c.get());
                // Behaviours are also tested for their own enabled flag, apart from the object's
                // active state, which ForEachInTree filters; includeInactive lifts both checks.
                if constexpr (std::is_base_of_v<Behaviour, T>) {
                  if (!includeInactive && !t->enabled()) continue;
                }
                out.push_back(t);
              }
          },
          includeInactive);
  });
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  // Builds the full list even though just the first match is returned.
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
