/*
 * Creates, finds and switches scene objects and manages their component lists. The object holds
 * its components, while the engine creates objects and carries out activation and the start-up of
 * added components. Changes to the active flag or component list also notify the Transform code.
 */
#include "engine/object/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void GameObject::SetLayer(int layer) {
  // Keeps the layer within 0 to 31 by wrapping: 33 becomes 1 and -1 becomes 31.
  layer_ = layer & 31;
  if (transform_) transform_->Touch();  // the physics world reads the layer
}

GM_REGISTER(GameObject, "GameObject") {}

GameObject::GameObject() = default;

GameObject::~GameObject() {
  // Components go in reverse, the Transform last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& e = Engine::Get();
  // A parent without a scene falls back to the active scene.
  Scene& scene = parent && parent->gameObject()->scene() ? *parent->gameObject()->scene() : e.scenes().activeScene();
  return e.NewGameObject(std::move(name), scene, parent);
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
  return Engine::Get().NewGameObject(std::move(name), scene, nullptr);
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  Engine::Get().scenes().ForEachLiveScene([&](Scene& s) {
    for (Transform* root : s.roots()) {
      // Leaves only this scene's callback; the remaining scenes are still visited and return here
      // at once.
      if (found) return;
      root->gameObject()->ForEachInTree(
          [&](GameObject& go) {
            // The tree walk can't be stopped early, so the test on found keeps the first match in
            // depth-first order.
            if (!found && go.name() == name) found = &go;
          },
          false);
    }
  });
  return found;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  transform_->MarkHierarchyChanged();
  Engine& e = Engine::Get();
  if (active) {
    // activeSelf_ is already set here, so the engine sees the new flag.
    e.ActivateTrees({this});
  } else if (activeInHierarchy_) {
    e.DeactivateTree(*this);
  }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create || !type.IsA(Component::StaticType())) {
    Debug::LogError("Can't add component of type " + type.fullName + " to " + name());
    return nullptr;
  }
  return AddComponent(type.create());
}

Component* GameObject::AddComponent(std::unique_ptr<Object> object) {
  // Checked before ownership moves: an object that is not a component stays in the unique_ptr and
  // is destroyed on return.
  auto* c = dynamic_cast<Component*>(object.get());
  if (!c) return nullptr;
  object.release();
  std::unique_ptr<Component> owned(c);
  c->gameObject_ = this;
  // Must be set before any look-up, because FirstOfType and AppendComponents dereference type_
  // unchecked.
  c->type_ = &c->GetType();
  c->creationIndex_ = Engine::Get().NextCreationIndex();
  components_.push_back(std::move(owned));
  // The first Transform added stays the object's transform; later ones are ordinary components.
  if (auto* t = ComponentCast<Transform>(c); t && !transform_) transform_ = t;
  Transform::BumpHierarchyEpoch();
  // Called last, so the engine sees the component with its owner, type and index set and already
  // in the list.
  Engine::Get().OnComponentAdded(*c);
  return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  const TypeMatch match(type);
  // The match is prepared once for the loop; the earliest added component wins.
  for (auto& c : components_)
    if (match(*c->type_)) return c.get();
  return nullptr;
}

void GameObject::RemoveComponent(Component* c) {
  // Erasing destroys the component, so c dangles afterwards.
  std::erase_if(components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  Transform::BumpHierarchyEpoch();
}

}  // namespace engine
