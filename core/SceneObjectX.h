#pragma once
#include <limits>
#include <vector>

#include "core/ComponentX.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Find.h"

namespace CorvalleTools::Core {

class ObjectX {
 public:
  // Destroyed at the end of the frame whatever the flag; returns none to clear the caller's handle.
  template <class T>
  static T* SafeDestroy(T* obj, bool /*forceImmediate*/ = false) {
    if (obj) engine::Object::Destroy(obj);
    return nullptr;
  }
};

class SceneObjectX {
 public:
  template <class T>
  static T* GetOrAddComponent(engine::GameObject& go) {
    if (T* c = go.GetComponent<T>()) return c;
    return go.AddComponent<T>();
  }
  // A new component of the same class on `go`, with the fields of `component`.
  template <class T>
  static T* CopyComponent(engine::GameObject& go, const T& component) {
    engine::Component* added = go.AddComponent(component.GetType());
    return added ? static_cast<T*>(ComponentX::CopyFieldsOf(*added, component)) : nullptr;
  }
  static void SetLayer(engine::GameObject& go, int layer, bool recursively) {
    go.SetLayer(layer);
    if (!recursively) return;
    for (std::size_t i = 0; i < go.transform()->childCount(); ++i)
      SetLayer(*go.transform()->GetChild(i)->gameObject(), layer, true);
  }
  template <class T>
  static T* FindClosestObjectsOfType(engine::Vector3 centre) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (T* c : engine::FindObjectsOfType<T>()) {
      engine::Vector3 d = c->transform()->position() - centre;
      float dist = d.x * d.x + d.y * d.y + d.z * d.z;
      if (dist < bestDistance) {
        bestDistance = dist;
        best = c;
      }
    }
    return best;
  }
};

class TransformX {
 public:
  static std::vector<engine::Transform*> GetOnlyChildren(const engine::Transform& container) {
    std::vector<engine::Transform*> out;
    for (std::size_t i = 0; i < container.childCount(); ++i) out.push_back(container.GetChild(i));
    return out;
  }
  template <class T>
  static std::vector<T*> GetOnlyChildrenOfType(const engine::Transform& container) {
    std::vector<T*> out;
    for (auto* c : GetOnlyChildren(container))
      if (T* t = c->gameObject()->GetComponent<T>()) out.push_back(t);
    return out;
  }
  static void SafeDestroyChildren(const engine::Transform& container, bool forceImmediate = false) {
    for (auto* c : GetOnlyChildren(container)) ObjectX::SafeDestroy(c->gameObject(), forceImmediate);
  }
  template <class T>
  static void SafeDestroyChildrenOfType(const engine::Transform& container, bool forceImmediate = false) {
    for (T* t : GetOnlyChildrenOfType<T>(container)) ObjectX::SafeDestroy(t->gameObject(), forceImmediate);
  }
};

}  // namespace CorvalleTools::Core
