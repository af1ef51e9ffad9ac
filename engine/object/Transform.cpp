/*
 * Keeps each transform's local pose, its place among siblings and a cached world pose. Pose
 * setters write local values and then mark the whole subtree dirty; world getters rebuild the
 * cache on the next read, pulling from the parent first. Setters that take world values convert
 * them into the parent's space and go through the local setters. Changes of parent or order edit
 * the parent's child list, or the scene's root list when there is no parent, and bump the
 * hierarchy counters.
 */
#include "engine/object/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Debug.h"
#include "engine/math/Quat.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GM_REGISTER(Transform, "Transform") {}

namespace {
// A zero divisor gives 0 on that axis instead of infinity: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
Vector3 SafeDivide(Vector3 a, Vector3 b) {
  return {b.x != 0 ? a.x / b.x : 0.f, b.y != 0 ? a.y / b.y : 0.f, b.z != 0 ? a.z / b.z : 0.f};
}
}  // namespace

void Transform::MarkChanged() {
  hasChanged_ = true;
  ++poseVersion_;
  worldDirty_ = true;
  Touch();
  // Descends even into children that are already dirty, because their versions, changed flags and
  // watch lists must record this write too.
  for (Transform* c : children_) c->MarkChanged();
}

void Transform::RefreshWorld() const {
  if (!worldDirty_) return;
  // Applied right to left: scale, then rotation, then translation.
  const Matrix4x4 local = glm::translate(Matrix4x4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4x4(1.f), localScale_);
  if (parent_) {
    // The parent's getters refresh its own cache first, so one read brings the dirty chain above
    // up to date.
    localToWorld_ = parent_->localToWorldMatrix() * local;
    worldRotation_ = parent_->rotation() * localRotation_;
    // Multiplied axis by axis, so shear from a rotated child under an uneven scale doesn't show
    // here, only in the matrix.
    lossyScale_ = parent_->lossyScale() * localScale_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  worldDirty_ = false;
}

void Transform::MarkHierarchyChanged() {
  ++hierarchyEpoch_;
  for (Transform* t = this; t; t = t->parent_) ++t->hierarchyVersion_;
}

void Transform::DetachFromParent() {
  // Must run while parent_ is still set, or the old ancestors would miss the change.
  MarkHierarchyChanged();
  if (parent_) {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
  } else if (Scene* s = gameObject()->scene()) {
    std::erase(s->roots_, this);
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ && (parent || gameObject()->scene())) return;
  // IsChildOf follows the parent links up from the new parent. A cycle would keep such walks, and
  // the recursion in MarkChanged, from ending.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("Can't parent '" + name() + "' under itself or one of its children");
    return;
  }
  GameObject* go = gameObject();
  // World pose and active state are read before detaching, while the old parent still defines
  // them.
  const Vector3 wp = position();
  const Quaternion wr = rotation();
  const Vector3 ws = lossyScale();
  const bool wasActive = go->activeInHierarchy();

  DetachFromParent();
  parent_ = parent;
  Scene* scene = parent ? parent->gameObject()->scene() : go->scene();
  if (parent) parent->children_.push_back(this);
  else if (scene) scene->roots_.push_back(this);
  if (scene != go->scene()) go->ForEachInTree([scene](GameObject& g) { g.scene_ = scene; });

  if (worldPositionStays) {
    // Solves for local values that reproduce the saved world pose. Under an unrotated parent at x
    // = 10 with scale 2, world x = 14 and scale 1 become local x = 2 and scale 0.5. Otherwise the
    // local values stay and the object moves with its new parent.
    localRotation_ = parent ? Quat::Inverse(parent->rotation()) * wr : wr;
    localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
    localScale_ = parent ? SafeDivide(ws, parent->lossyScale()) : ws;
  }
  MarkChanged();
  // The second bump goes up the new parent chain; the one in DetachFromParent covered the old one.
  MarkHierarchyChanged();

  Engine& e = Engine::Get();
  const bool parentActive = parent ? parent->gameObject()->activeInHierarchy()
                                   : (scene && scene->isLoaded() && !scene->isStaging());
  // Compared with the state before the move, so trees are switched on or off only if the effective
  // state differs.
  const bool nowActive = go->activeSelf() && parentActive;
  if (wasActive && !nowActive) e.DeactivateTree(*go);
  else if (!wasActive && nowActive) e.ActivateTrees({go});

  // Collected first and held as weak handles, because a callback may change the tree or destroy a
  // behaviour still waiting its turn.
  std::vector<Ref<Behaviour>> told;
  go->ForEachInTree([&](GameObject& g) {
    for (auto& c : g.components())
      if (auto* b = ComponentCast<Behaviour>(c.get()); b && b->isActiveAndEnabled()) told.emplace_back(b);
  });
  for (auto& r : told)
    if (Behaviour* b = r.get()) Engine::Guard(*b, "OnTransformParentChanged", [b] { b->OnTransformParentChanged(); });
  OnParentChanged();
}

// A root is looked up in its scene's list, so it must belong to a scene.
int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
  // Already there: the hierarchy does not change (pools move objects last on every use).
  const int last = static_cast<int>(list.size()) - 1;
  if (const int at = std::clamp(index, 0, last); at >= 0 && list[static_cast<std::size_t>(at)] == this) return;
  std::erase(list, this);
  // Clamped again because the erase shortened the list; an index equal to the size appends. In a
  // list of 4, SetAsLastSibling ends up inserting at 3.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  MarkHierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes one name per step and, among children with equal names, the first in sibling order. "a/b"
// finds a child "a", then "b" among its children; a missing step ends the search with null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->name() == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this transform and gives null, not the transform itself.
  return const_cast<Transform*>(at == this ? nullptr : at);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = Quat::Normalize(q);
  MarkChanged();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkChanged();
}
Vector3 Transform::localEulerAngles() const { return Quat::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(Vector3 d) { SetLocalRotation(Quat::Euler(d)); }

Vector3 Transform::position() const {
  RefreshWorld();
  // The fourth column of the matrix holds the translation.
  return Vector3(localToWorld_[3]);
}
void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
Quaternion Transform::rotation() const {
  RefreshWorld();
  return worldRotation_;
}
void Transform::SetRotation(Quaternion q) {
  SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}
Vector3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::SetEulerAngles(Vector3 d) { SetRotation(Quat::Euler(d)); }
Vector3 Transform::lossyScale() const {
  RefreshWorld();
  return lossyScale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(Vector3 d) { SetRotation(Quat::LookRotation(d)); }
// Built from the world axis alone, so it replaces the current rotation instead of adding to it.
void Transform::SetUp(Vector3 d) { SetRotation(Quat::FromToRotation(Vector3(0, 1, 0), d)); }
void Transform::SetRight(Vector3 d) { SetRotation(Quat::FromToRotation(Vector3(1, 0, 0), d)); }

Matrix4x4 Transform::localToWorldMatrix() const {
  RefreshWorld();
  return localToWorld_;
}
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(Vector3 p) const {
  RefreshWorld();
  return Vector3(localToWorld_ * Vector4(p, 1.f));
}
// Undoes the chain from the root down: the parent's transform first, then this position, rotation
// and scale. At x = 10 with scale 2 and no rotation, 14 becomes 2. An axis with zero scale gives
// 0.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  return SafeDivide(Quat::Inverse(localRotation_) * (local - localPosition_), localScale_);
}
// Only rotates, so length is kept; TransformVector applies scale as well.
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quat::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const {
  RefreshWorld();
  // With w = 0 the translation drops out.
  return Vector3(localToWorld_ * Vector4(v, 0.f));
}
Vector3 Transform::InverseTransformVector(Vector3 v) const {
  Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
  return SafeDivide(Quat::Inverse(localRotation_) * local, localScale_);
}

void Transform::Translate(Vector3 t, Space relativeTo) {
  // In Self space the offset is rotated but not scaled, so its length is in world units.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(t) : t));
}
void Transform::Rotate(Vector3 euler, Space relativeTo) {
  Quaternion q = Quat::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}
void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * Quat::AngleAxis(degrees, axis));
  else SetRotation(Quat::AngleAxis(degrees, axis) * rotation());
}
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  // Swings the offset from the point, then turns the object by the same amount. From (1, 0, 0),
  // 180 degrees about Y through the origin leads to (-1, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}
void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 d = target - position();
  // A target at this very position gives no direction, so the rotation is left alone.
  if (glm::dot(d, d) > 0) SetRotation(Quat::LookRotation(d, worldUp));
}
void Transform::LookAt(const Transform& target, Vector3 worldUp) { LookAt(target.position(), worldUp); }

}  // namespace engine
