#pragma once
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class GameObject;
class Transform;
class Component;

// A component class with its own registered type description (GM_OBJECT in the class
// itself): lookups by it compare type descriptions instead of asking the language.
template <class T>
concept RegisteredComponent = std::is_base_of_v<Component, T> && requires { &T::GmReflect; } &&
                              std::is_same_v<decltype(&T::GmReflect), void (*)(TypeBuilder<T>&)>;

// Something attached to a scene object. Behaviours add the enabled flag and callbacks.
class Component : public Object {
  GM_OBJECT(Component, Object)
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  const std::string& name() const override;
  void SetName(std::string name) override;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  // The registered type of this component's class, fixed when it is added to its object.
  const TypeInfo& componentType() const { return type_ ? *type_ : GetType(); }

  // Awake has run (its object was active at least once).
  bool awoken() const { return awoken_; }

  // Running number of creation, used to order equal execution orders.
  std::uint64_t creationIndex() const { return creationIndex_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint64_t creationIndex_ = 0;
  bool awoken_ = false;
};

// `c` as a T when its class is T or derives from it, else null. The cast runs along the real
// inheritance path (Component is a single, non-virtual base of every component class).
template <RegisteredComponent T>
T* ComponentCast(Component* c) {
  return c && TypeMatch(T::StaticType())(c->componentType()) ? static_cast<T*>(c) : nullptr;
}
template <RegisteredComponent T>
const T* ComponentCast(const Component* c) {
  return c && TypeMatch(T::StaticType())(c->componentType()) ? static_cast<const T*>(c) : nullptr;
}

}  // namespace engine
