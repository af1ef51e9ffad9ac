#pragma once
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/math/Types.h"
#include "engine/object/Component.h"

namespace engine {

class GameObject;
class Transform;

// Deep copy of an object tree through the type registry: the copy is named
// "<name>(Clone)", and references inside the copied tree point into the copy.
// Awake and OnEnable run once the whole copy is built and placed.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// A copy of an asset's fields, owned by the asset database.
Asset* InstantiateAsset(const Asset& original);

// The copy of a component: its object tree is copied and the matching component returned.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent = nullptr);
template <class T>
  requires std::is_base_of_v<Asset, T>
T* Instantiate(const T& original) {
  return static_cast<T*>(InstantiateAsset(original));
}

namespace detail {
Component* CopyOfComponent(const Component& original, Transform* parent);
}

template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T& original, Transform* parent) {
  return static_cast<T*>(detail::CopyOfComponent(original, parent));
}

}  // namespace engine
