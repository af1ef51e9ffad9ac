#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Component.h"
#include "engine/object/TransformWatch.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale in a hierarchy. Local values are stored; world values
// are derived from the parents on each read.
class Transform : public Component {
  GM_OBJECT(Transform, Component)
 public:
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Child by name, or by a "a/b/c" path of names.
  Transform* Find(std::string_view path) const;
  Transform* root() const;
  bool IsChildOf(const Transform* ancestor) const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  Vector3 lossyScale() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void SetForward(Vector3 direction);
  void SetUp(Vector3 direction);
  void SetRight(Vector3 direction);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;
  Vector3 InverseTransformDirection(Vector3 d) const;
  Vector3 TransformVector(Vector3 v) const;
  Vector3 InverseTransformVector(Vector3 v) const;

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = {0, 1, 0});
  void LookAt(const Transform& target, Vector3 worldUp = {0, 1, 0});

  // Set by any pose write here or above; user code clears it.
  bool hasChanged() const { return hasChanged_; }
  void SetHasChanged(bool v) { hasChanged_ = v; }
  // Bumped by every pose write here or above; lets modules notice moves cheaply.
  std::uint32_t poseVersion() const { return poseVersion_; }
  // Bumped here and on every parent when a child is added, removed or reordered below,
  // or an object below is activated or deactivated; the UI re-walks a canvas on a change.
  std::uint32_t hierarchyVersion() const { return hierarchyVersion_; }
  void MarkHierarchyChanged();
  // Bumped by every hierarchy change anywhere (as above, and components added or removed):
  // what is derived from the objects above something stays valid while it holds.
  static std::uint64_t hierarchyEpoch() { return hierarchyEpoch_; }
  static void BumpHierarchyEpoch() { ++hierarchyEpoch_; }

  // One watcher at a time (the physics world): every pose write here or above, and every
  // Touch, lists `key` in `watch` once until the watcher takes the list and calls Untouch.
  void SetWatch(TransformWatch* watch, int key) {
    watch_ = watch;
    watchKey_ = key;
    watchListed_ = false;
  }
  TransformWatch* watch() const { return watch_; }
  int watchKey() const { return watchKey_; }
  // Something the watcher reads on this object changed (a collider, a body, the layer).
  void Touch() {
    if (watch_ && !watchListed_) {
      watchListed_ = true;
      watch_->changed.push_back(watchKey_);
    }
  }
  void Untouch() { watchListed_ = false; }

 protected:
  virtual void OnParentChanged() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class SceneManager;
  void MarkChanged();
  void DetachFromParent();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0.f};
  Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
  Vector3 localScale_{1.f};
  bool hasChanged_ = true;
  std::uint32_t poseVersion_ = 0;
  std::uint32_t hierarchyVersion_ = 0;
  TransformWatch* watch_ = nullptr;
  int watchKey_ = -1;
  bool watchListed_ = false;
  static inline std::uint64_t hierarchyEpoch_ = 1;

  // World pose, derived on first read after a pose write here or above.
  void RefreshWorld() const;
  mutable bool worldDirty_ = true;
  mutable Matrix4x4 localToWorld_{1.f};
  mutable Quaternion worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable Vector3 lossyScale_{1.f};
};

}  // namespace engine
