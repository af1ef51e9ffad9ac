/*
 * Clones object trees in two passes, and assets in one. The first pass creates the objects and
 * components in the staging scene and records which copy stands for which original; the second
 * copies the fields, using that map to turn references inside the tree to the copies. The finished
 * tree gets its pose and is then placed under a parent or in the active scene, so nothing in it
 * runs while half built.
 */
#include "engine/scene/Instantiate.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ObjectFields.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

struct TreeCopy {
  CopyContext ctx;
  std::vector<std::pair<const Component*, Component*>> pairs;
};

GameObject* CopyTree(Engine& e, const GameObject& src, Transform* parent, TreeCopy& copy) {
  GameObject* dst = e.NewGameObject(src.name(), e.scenes().stagingScene(), parent, &src.transform()->GetType());
  copy.ctx.remap[&src] = dst;
  if (!src.activeSelf()) dst->SetActive(false);
  dst->SetLayer(src.layer());
  dst->SetTag(src.tag());
  Transform* st = src.transform();
  Transform* dt = dst->transform();
  dt->SetLocalPosition(st->localPosition());
  dt->SetLocalRotation(st->localRotation());
  dt->SetLocalScale(st->localScale());
  copy.ctx.remap[st] = dt;
  copy.pairs.emplace_back(st, dt);
  const auto& comps = src.components();
  // Component 0 is the transform, which NewGameObject has already made.
  for (std::size_t i = 1; i < comps.size(); ++i) {
    const TypeInfo& type = comps[i]->GetType();
    if (!type.create) {
      Debug::LogError("Can't copy component " + type.fullName + " of " + src.name());
      continue;
    }
    Component* c = dst->AddComponent(type.create());
    copy.ctx.remap[comps[i].get()] = c;
    copy.pairs.emplace_back(comps[i].get(), c);
  }
  for (Transform* child : st->children()) CopyTree(e, *child->gameObject(), dt, copy);
  return dst;
}

GameObject* Build(const GameObject& original, TreeCopy& copy) {
  Engine& e = Engine::Get();
  // No parent yet: the original's tree stays unchanged while it is walked, even if the copy will
  // end up under it.
  GameObject* root = CopyTree(e, original, nullptr, copy);
  // Runs after the whole tree exists: a field of the first object may refer to the last one, whose
  // copy must already be in the remap.
  for (auto& [src, dst] : copy.pairs) CopyObjectFields(*dst, *src, copy.ctx);
  // Only the root is renamed; cloning "Box(Clone)" gives "Box(Clone)(Clone)".
  root->SetName(original.name() + "(Clone)");
  return root;
}

// SetParent with false keeps the local pose, so callers set a pose relative to the new parent
// beforehand.
void Place(GameObject& root, Transform* parent) {
  if (parent) root.transform()->SetParent(parent, false);
  else Engine::Get().scenes().MoveGameObjectToScene(root, Engine::Get().scenes().activeScene());
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
  TreeCopy copy;
  GameObject* root = Build(original, copy);
  if (parent && instantiateInWorldSpace) {
    // Keep the original's world pose under the new parent.
    Transform* t = root->transform();
    const Vector3 wp = original.transform()->position();
    const Quaternion wr = original.transform()->rotation();
    // With an unrotated, unscaled parent at (10, 0, 0), an original at (3, 0, 0) gets local
    // position (-7, 0, 0). The local scale stays as copied.
    t->SetLocalPosition(parent->InverseTransformPoint(wp));
    t->SetLocalRotation(Quat::Inverse(parent->rotation()) * wr);
  }
  Place(*root, parent);
  return root;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  TreeCopy copy;
  GameObject* root = Build(original, copy);
  Transform* t = root->transform();
  t->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
  t->SetLocalRotation(parent ? Quat::Inverse(parent->rotation()) * rotation : rotation);
  Place(*root, parent);
  return root;
}

Component* detail::CopyOfComponent(const Component& original, Transform* parent) {
  const GameObject& go = *original.gameObject();
  std::size_t index = 0;
  for (std::size_t i = 0; i < go.components().size(); ++i)
    if (go.components()[i].get() == &original) index = i;
  GameObject* copy = Instantiate(go, parent);
  return index < copy->components().size() ? copy->components()[index].get() : nullptr;
}

Asset* InstantiateAsset(const Asset& original) {
  const TypeInfo& type = original.GetType();
  if (!type.create) return nullptr;
  auto created = type.create();
  auto* asset = static_cast<Asset*>(created.release());
  // Takes ownership back at once, so the asset is freed if copying its fields throws.
  std::unique_ptr<Asset> owned(asset);
  CopyObjectFields(*asset, original, CopyContext{});
  asset->SetName(original.name() + "(Clone)");
  return Engine::Get().assets().Add(std::move(owned));
}

}  // namespace engine
