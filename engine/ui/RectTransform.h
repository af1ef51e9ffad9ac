#pragma once
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/object/Transform.h"

namespace engine {

class GameObject;

// A transform laid out as a rectangle inside its parent's rectangle. The parent of a root,
// or a parent that is a plain Transform, counts as the screen: (0, 0, Screen::width(),
// Screen::height()) in its local space.
//
// localPosition stays the stored truth for x and y too: anchoredPosition is read back from
// it, and every layout setter writes it. Anchor, pivot and size setters keep
// anchoredPosition, as does a change of the parent's rect (children are laid out again).
class RectTransform : public Transform {
  GM_OBJECT(RectTransform, Transform)
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);

  // The pivot's offset from the anchor reference point: the point between the anchors
  // that the pivot picks, in the parent's rect.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);

  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  // Setting one keeps the other.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // Anchors, size and anchored position at once (layout groups place children this way).
  void SetAnchorsSizeAndPosition(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition);

  // In local space: the pivot sits at the origin.
  Rect rect() const;
  // Bumped whenever this rect's size or place within its parent changes.
  std::uint32_t rectVersion() const { return rectVersion_; }

 protected:
  void OnParentChanged() override;

 private:
  struct Layout {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  };
  Layout CurrentLayout(const Rect& parentRect) const;
  void Apply(const Layout& l);
  // Changes one layout value, keeping the others as they read now.
  void SetLayoutValue(Vector2 Layout::*member, Vector2 v);
  Rect ParentRect() const;
  // A root's parent rect is the screen, which changes under it (a resized window): before a
  // root lays out again, its subtree is moved from the screen it was laid out against.
  void FollowScreen();
  Rect RectIn(const Rect& parentRect) const;
  Vector2 ReferencePoint(const Rect& parentRect) const;
  void PlaceAt(Vector2 xy);
  void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
  void AfterRectChange(const Rect& before, const Rect& now);
  void RaiseDimensionsChange();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.f, 100.f};
  // The rect last laid out, to tell children what they had after a reparent.
  mutable std::optional<Rect> laidOut_;
  // For a root: the screen rect its own and its children's places were laid out against.
  mutable std::optional<Rect> screenBasis_;
  bool notifying_ = false;
  std::uint32_t rectVersion_ = 0;
};

// A new object with a RectTransform, under `parent` (its scene) or at the root of the
// active scene.
GameObject* CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
