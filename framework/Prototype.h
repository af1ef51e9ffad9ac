#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Core {

// A hidden template component that hands out clones of itself and takes un-cloned copies
// back for reuse. T is the concrete prototype class.
template <class T>
class Prototype : public engine::Behaviour {
 public:
  bool IsOriginal() const { return !clonedFrom_.IsSet(); }
  T* clonedFrom() const { return clonedFrom_.get(); }
  // The root prototype at the end of the clone chain (this one when it is the root, or
  // when the chain is broken by a destroyed link).
  T* Original() {
    T* self = static_cast<T*>(this);
    T* from = clonedFrom_.get();
    return IsOriginal() || !from ? self : from->Original();
  }
  const std::vector<engine::Ref<T>>& poolClones() const { return poolClones_; }

  T* Clone() {
    T* clone = nullptr;
    while (!poolClones_.empty() && !clone) {
      clone = poolClones_.back().get();  // a clone destroyed elsewhere is skipped
      poolClones_.pop_back();
    }
    if (!clone) {
      engine::Transform* parent = transform()->parent();
      clone = engine::Instantiate(*static_cast<T*>(this), parent);
      engine::Transform* t = clone->transform();
      t->SetParent(parent, false);
      t->SetLocalPosition(transform()->localPosition());
      t->SetLocalRotation(transform()->localRotation());
      t->SetLocalScale(transform()->localScale());
      CopyRectLayout(*t);
      clone->clonedFrom_ = static_cast<T*>(this);
    }
    clone->gameObject()->SetActive(true);
    clone->OnClone();
    return clone;
  }

  void Unclone() {
    if (IsOriginal()) return;
    gameObject()->SetActive(false);
    OnUnclone();
    Original()->poolClones_.emplace_back(static_cast<T*>(this));
  }

  // The template itself never shows.
  void Start() override {
    if (IsOriginal()) gameObject()->SetActive(false);
  }
  void OnDestroy() override {
    for (auto& c : poolClones_)
      if (c) engine::Object::Destroy(c->gameObject());
    poolClones_.clear();
  }

  virtual void OnClone() = 0;
  virtual void OnUnclone() = 0;

 private:
  // A user-interface template also hands on its layout in the parent's rectangle.
  void CopyRectLayout(engine::Transform& to) const {
    const auto* from = dynamic_cast<const engine::RectTransform*>(transform());
    auto* rect = dynamic_cast<engine::RectTransform*>(&to);
    if (!from || !rect) return;
    rect->SetAnchorMin(from->anchorMin());
    rect->SetAnchorMax(from->anchorMax());
    rect->SetPivot(from->pivot());
    rect->SetSizeDelta(from->sizeDelta());
    rect->SetLocalPosition(from->localPosition());
  }

  engine::Ref<T> clonedFrom_;
  std::vector<engine::Ref<T>> poolClones_;
};

}  // namespace CorvalleTools::Core
