/*
 * Computes a rectangle from anchors, pivot and size inside the parent's rectangle, and keeps the
 * subtree laid out as either changes. Setters first catch a root up with the screen, then hand a
 * Layout to Apply, which writes the fields and localPosition. Setters, parent changes and
 * reparenting lead to AfterRectChange, which goes through the children before telling this
 * object's behaviours. laidOut_ and screenBasis_ remember what the last layout used; they are
 * mutable because const reads fill them too.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Screen.h"

namespace engine {

namespace {

using Getter = Vector2 (RectTransform::*)() const;
using Setter = void (RectTransform::*)(Vector2);

// Loading goes through the setter, so a scene file gets the same layout whatever order its
// keys come in; copying (Instantiate) takes the stored value as it is, because the copy's
// localPosition was already copied verbatim.
FieldInfo LayoutField(TypeInfo& owner, std::string name, Getter get, Setter set, Vector2 RectTransform::*stored) {
  FieldInfo f;
  f.name = std::move(name);
  f.owner = &owner;
  f.kind = FieldKind::Vector2;
  f.toJson = [get](const void* self) { return Serial<Vector2>::Write((static_cast<const RectTransform*>(self)->*get)()); };
  f.fromJson = [get, set](void* self, const Json& j, ReadContext& ctx) {
    auto* rt = static_cast<RectTransform*>(self);
    // Starts from the current value, so whatever Read leaves untouched is kept.
    Vector2 v = (rt->*get)();
    Serial<Vector2>::Read(v, j, ctx);
    (rt->*set)(v);
  };
  f.copy = [stored](void* dst, const void* src, const CopyContext&) {
    // A null member means the copy is made elsewhere and nothing is done here.
    if (stored) static_cast<RectTransform*>(dst)->*stored = static_cast<const RectTransform*>(src)->*stored;
  };
  return f;
}

// Each axis has its own factor: from (0, 0) to (1, 1) with t (0.5, 1) gives (0.5, 1).
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return a + (b - a) * t; }

}  // namespace

GM_REGISTER(RectTransform, "RectTransform") {
  TypeInfo& info = t.info();
  info.fields.push_back(LayoutField(info, "anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin,
                                    &RectTransform::anchorMin_));
  info.fields.push_back(LayoutField(info, "anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax,
                                    &RectTransform::anchorMax_));
  info.fields.push_back(
      LayoutField(info, "pivot", &RectTransform::pivot, &RectTransform::SetPivot, &RectTransform::pivot_));
  // Carried by localPosition, which Instantiate copies before the fields.
  info.fields.push_back(LayoutField(info, "anchoredPosition", &RectTransform::anchoredPosition,
                                    &RectTransform::SetAnchoredPosition, nullptr));
  // Must stay the last entry pushed before the back() below, which replaces its copier.
  info.fields.push_back(LayoutField(info, "sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta,
                                    &RectTransform::sizeDelta_));
  // The copied places were laid out against the original's screen.
  info.fields.back().copy = [](void* dst, const void* src, const CopyContext&) {
    auto* to = static_cast<RectTransform*>(dst);
    const auto* from = static_cast<const RectTransform*>(src);
    // This replaces the copier made by LayoutField, so the size itself has to be copied here as
    // well.
    to->sizeDelta_ = from->sizeDelta_;
    to->screenBasis_ = from->screenBasis_;
  };
}

namespace {
Rect ScreenRect() { return Rect(0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); }
}  // namespace

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  const Rect screen = ScreenRect();
  // Set only when empty: overwriting it on a read would hide a screen change from FollowScreen.
  if (!screenBasis_) screenBasis_ = screen;
  return screen;
}

void RectTransform::FollowScreen() {
  // A child is reached through its parent's ParentRectChanged instead.
  if (dynamic_cast<const RectTransform*>(parent())) return;
  const Rect screen = ScreenRect();
  if (screenBasis_ && *screenBasis_ != screen) {
    const Rect old = *screenBasis_;
    // Updated before the layout, because handlers run by it may call setters that come back here
    // and would otherwise apply the same change twice.
    screenBasis_ = screen;
    ParentRectChanged(old, screen);
  }
  screenBasis_ = screen;
}

// Parent 800 x 600, anchors (0, 0) to (1, 0.5) and sizeDelta (-20, 100) give size (780, 400); with
// pivot (0.5, 0) the rect starts at (-390, 0).
Rect RectTransform::RectIn(const Rect& parentRect) const {
  const Vector2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_ * size, size);
}

Rect RectTransform::rect() const {
  const Rect r = RectIn(ParentRect());
  laidOut_ = r;
  return r;
}

// In a parent rect from (0, 0) of 800 x 600, anchors (0, 0) to (1, 1) and a centred pivot pick
// (400, 300).
Vector2 RectTransform::ReferencePoint(const Rect& parentRect) const {
  return parentRect.position() + parentRect.size() * Lerp(anchorMin_, anchorMax_, pivot_);
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 p = localPosition();
  return Vector2(p.x, p.y) - ReferencePoint(ParentRect());
}

RectTransform::Layout RectTransform::CurrentLayout(const Rect& parentRect) const {
  const Vector3 p = localPosition();
  return {anchorMin_, anchorMax_, pivot_, sizeDelta_, Vector2(p.x, p.y) - ReferencePoint(parentRect)};
}

void RectTransform::PlaceAt(Vector2 xy) {
  const Vector3 p = localPosition();
  if (p.x != xy.x || p.y != xy.y) SetLocalPosition({xy.x, xy.y, p.z});
}

void RectTransform::Apply(const Layout& l) {
  const Rect parentRect = ParentRect();
  // Has to be computed before the fields below are overwritten.
  const Rect before = RectIn(parentRect);
  anchorMin_ = l.anchorMin;
  anchorMax_ = l.anchorMax;
  pivot_ = l.pivot;
  sizeDelta_ = l.sizeDelta;
  // ReferencePoint reads the anchors and pivot just stored, so the position comes after them.
  PlaceAt(ReferencePoint(parentRect) + l.anchoredPosition);
  AfterRectChange(before, RectIn(parentRect));
}

void RectTransform::SetLayoutValue(Vector2 Layout::*member, Vector2 v) {
  // Comes before reading the layout, so the anchored position is measured against the screen that
  // localPosition was set for.
  FollowScreen();
  Layout l = CurrentLayout(ParentRect());
  l.*member = v;
  Apply(l);
}

void RectTransform::SetAnchorsSizeAndPosition(Vector2 anchorMin, Vector2 anchorMax, Vector2 sizeDelta,
                                              Vector2 anchoredPosition) {
  // Only the pivot is kept. A single Apply gives children and handlers one change instead of one
  // for each value.
  FollowScreen();
  Apply({anchorMin, anchorMax, pivot_, sizeDelta, anchoredPosition});
}

void RectTransform::SetAnchorMin(Vector2 v) { SetLayoutValue(&Layout::anchorMin, v); }

void RectTransform::SetAnchorMax(Vector2 v) { SetLayoutValue(&Layout::anchorMax, v); }

// The anchored position stays, so the rect moves around it: with coinciding anchors and width 100,
// going from pivot x 0.5 to 0 shifts the rect 50 to the right.
void RectTransform::SetPivot(Vector2 v) { SetLayoutValue(&Layout::pivot, v); }

void RectTransform::SetSizeDelta(Vector2 v) { SetLayoutValue(&Layout::sizeDelta, v); }

void RectTransform::SetAnchoredPosition(Vector2 v) { SetLayoutValue(&Layout::anchoredPosition, v); }

// With anchored x 10, sizeDelta x 100 and pivot x 0.5, the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1.f) - pivot_); }

// Moving offsetMin x from -40 to -20 in that example is a shift of 20: size 80, anchored x 10 + 10
// = 20, and offsetMax stays 20 + 40 = 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  FollowScreen();
  Layout l = CurrentLayout(ParentRect());
  const Vector2 shift = v - (l.anchoredPosition - l.sizeDelta * l.pivot);
  l.sizeDelta -= shift;
  l.anchoredPosition += shift * (Vector2(1.f) - l.pivot);
  Apply(l);
}

// The mirror case: offsetMax x from 60 to 80 gives size 120 and anchored x 20, so offsetMin stays
// 20 - 60 = -40.
void RectTransform::SetOffsetMax(Vector2 v) {
  FollowScreen();
  Layout l = CurrentLayout(ParentRect());
  const Vector2 shift = v - (l.anchoredPosition + l.sizeDelta * (Vector2(1.f) - l.pivot));
  l.sizeDelta += shift;
  l.anchoredPosition += shift * l.pivot;
  Apply(l);
}

// Measures the anchored position in the old parent rect and applies it in the new one. For a
// parent starting at x 0 that grows from 800 to 1000 wide, a child anchored at its right edge with
// x 790 keeps -10 and moves to 990.
void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
  const Rect before = RectIn(oldParent);
  const Vector3 p = localPosition();
  const Vector2 anchored = Vector2(p.x, p.y) - ReferencePoint(oldParent);
  PlaceAt(ReferencePoint(newParent) + anchored);
  AfterRectChange(before, RectIn(newParent));
}

void RectTransform::AfterRectChange(const Rect& before, const Rect& now) {
  laidOut_ = now;
  // Ends the recursion: with an equal rect the children have nothing to follow.
  if (now == before) return;
  ++rectVersion_;
  // Children first, so a handler here sees the whole subtree laid out.
  std::vector<Ref<RectTransform>> kids;
  for (Transform* c : children())
    if (auto* rt = dynamic_cast<RectTransform*>(c)) kids.emplace_back(rt);
  // A handler further down may have destroyed a child or moved it to another parent, so both are
  // checked again.
  for (auto& k : kids)
    if (RectTransform* rt = k.get(); rt && rt->parent() == this) rt->ParentRectChanged(before, now);
  // A pivot change moves the rect's origin but not its size: children are laid out again, yet
  // behaviours are not told.
  if (now.size() != before.size()) RaiseDimensionsChange();
}

void RectTransform::OnParentChanged() {
  // localPosition was kept (or moved to keep the world pose); only the size and the
  // children's layout follow the new parent.
  const bool root = !dynamic_cast<const RectTransform*>(parent());
  if (root && screenBasis_) FollowScreen();  // still (or a copy of) a root: catch up with the screen
  // Copied first, because rect() overwrites laidOut_.
  const std::optional<Rect> before = laidOut_;
  const Rect now = rect();
  if (before) AfterRectChange(*before, now);
  // A root starts from the present screen; under a RectTransform the basis is dropped, so a later
  // return to root is not compared with an old screen.
  if (root) screenBasis_ = ScreenRect();
  else screenBasis_.reset();
}

void RectTransform::RaiseDimensionsChange() {
  // A handler that resizes its own object is not told again for that change.
  if (notifying_ || !gameObject()) return;
  notifying_ = true;
  Ref<RectTransform> self(this);
  std::vector<Ref<Behaviour>> told;
  for (auto& c : gameObject()->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) told.emplace_back(b);
  // Each behaviour is checked again, as an earlier one may have destroyed or disabled it.
  for (auto& r : told)
    if (Behaviour* b = r.get(); b && b->isActiveAndEnabled())
      Engine::Guard(*b, "OnRectTransformDimensionsChange", [b] { b->OnRectTransformDimensionsChange(); });
  // A handler may have destroyed this transform, and then the flag must not be written.
  if (self) notifying_ = false;
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
  Engine& e = Engine::Get();
  // A parent whose object has no scene also falls back to the active scene.
  Scene& scene = parent && parent->gameObject()->scene() ? *parent->gameObject()->scene() : e.scenes().activeScene();
  // Passing the type makes the object's transform a RectTransform, which the static_cast below
  // relies on.
  GameObject* go = e.NewGameObject(std::move(name), scene, parent, &RectTransform::StaticType());
  // Remember the first layout, so a later reparent can tell what changed.
  static_cast<RectTransform*>(go->transform())->rect();
  return go;
}

}  // namespace engine
