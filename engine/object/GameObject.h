#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Scene;
class Transform;

// A scene object: name, active flag, layer, tag, a Transform and ordered components.
// Owned by the engine; create with GameObject::Create, free with Object::Destroy.
class GameObject final : public Object {
  GM_OBJECT(GameObject, Object)
 public:
  GameObject();
  ~GameObject() override;

  // A new active object in the active scene (or under `parent`, in its scene).
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  static GameObject* Create(std::string name, Scene& scene);
  // First active object with this name in the loaded scenes.
  static GameObject* Find(std::string_view name);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(const TypeInfo& type);
  Component* AddComponent(std::unique_ptr<Object> component);

  // Lookups by a registered component class (or a base of it): each component's type
  // description is compared, no cast is asked of the language.
  template <class T>
  T* GetComponent() const {
    static_assert(RegisteredComponent<T>, "GetComponent<T> needs T to declare GM_OBJECT(T, Base)");
    return static_cast<T*>(FirstOfType(TypeOf<T>()));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    static_assert(RegisteredComponent<T>, "GetComponents<T> needs T to declare GM_OBJECT(T, Base)");
    const TypeInfo& want = TypeOf<T>();
    const int slot = want.ChainSlot();
    if (slot >= 0) {
      for (auto& c : components_)
        if (c->type_->chain[slot] == &want) out.push_back(static_cast<T*>(c.get()));
      return;
    }
    for (auto& c : components_)
      if (c->type_->IsA(want)) out.push_back(static_cast<T*>(c.get()));
  }
  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Depth-first pre-order over this object and its descendants.
  template <class F>
  void ForEachInTree(F&& f, bool includeInactive = true);

 private:
  friend class Engine;
  friend class Transform;
  friend class SceneManager;
  void RemoveComponent(Component* c);

  // T's description, kept after the first call: StaticType() is an out-of-line call.
  template <class T>
  static const TypeInfo& TypeOf() {
    static const TypeInfo& type = T::StaticType();
    return type;
  }
  // The first component of `want` or a subtype, in order. The chain-slot test is made once,
  // outside the loop, so each component costs one load and one comparison.
  Component* FirstOfType(const TypeInfo& want) const {
    const int slot = want.ChainSlot();
    if (slot >= 0) {
      for (auto& c : components_)
        if (c->type_->chain[slot] == &want) return c.get();
      return nullptr;
    }
    for (auto& c : components_)
      if (c->type_->IsA(want)) return c.get();
    return nullptr;
  }

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  std::size_t storeIndex_ = 0;
};

}  // namespace engine

#include "engine/object/Transform.h"

namespace engine {

template <class F>
void GameObject::ForEachInTree(F&& f, bool includeInactive) {
  if (!includeInactive && !activeInHierarchy_) return;
  f(*this);
  for (std::size_t i = 0; i < transform_->childCount(); ++i)
    transform_->GetChild(i)->gameObject()->ForEachInTree(f, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  const_cast<GameObject*>(this)->ForEachInTree(
      [&](GameObject& go) {
        if (!found && (includeInactive || go.activeInHierarchy())) found = go.GetComponent<T>();
      },
      includeInactive);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->ForEachInTree(
      [&](GameObject& go) {
        go.AppendComponents(out);
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (auto* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool i) const { return gameObject_->GetComponentInChildren<T>(i); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool i) const {
  return gameObject_->GetComponentsInChildren<T>(i);
}
template <class T> T* Component::GetComponentInParent(bool i) const { return gameObject_->GetComponentInParent<T>(i); }

}  // namespace engine
