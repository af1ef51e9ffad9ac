#pragma once
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class GameObject;
class Transform;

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

  // Awake has run (its object was active at least once).
  bool awoken() const { return awoken_; }

  // Running number of creation, used to order equal execution orders.
  std::uint64_t creationIndex() const { return creationIndex_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  std::uint64_t creationIndex_ = 0;
  bool awoken_ = false;
};

}  // namespace engine
