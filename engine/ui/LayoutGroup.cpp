/*
 * Places a group's children and avoids repeating the work while its inputs stay the same.
 * RebuildIfChanged compares a fresh Signature with the one kept by the last Rebuild; Rebuild takes
 * placements from the subclass's Arrange and writes them through each child's RectTransform. Both
 * work from the child list that LayoutChildren caches by hierarchy version. A group registers with
 * UiModule when enabled and leaves it when disabled.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

GM_REGISTER(RectOffset, "RectOffset") {
  t.Field("left", &RectOffset::left);
  t.Field("right", &RectOffset::right);
  t.Field("top", &RectOffset::top);
  t.Field("bottom", &RectOffset::bottom);
}

GM_REGISTER(LayoutGroup, "LayoutGroup") {
  t.Field("padding", &LayoutGroup::padding);
  t.Field("childAlignment", &LayoutGroup::childAlignment);
}

// Folding shifted copies of h back in makes the result depend on order, so the same values in
// another sequence normally hash differently.
std::uint64_t HashMix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// Hashes the exact bits, so the smallest change of a float counts, and 0 and -0 differ.
std::uint64_t HashMix(std::uint64_t h, float v) { return HashMix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

const std::vector<LayoutGroup::Child>& LayoutGroup::LayoutChildren() const {
  // Any child added, removed, reordered, (de)activated, or a UI component enabled below
  // changes the hierarchy version.
  const std::uint32_t v = transform()->hierarchyVersion();
  // The returned reference is to the cache itself, which a later call refills after a hierarchy
  // change; don't hold it across code that may change the hierarchy.
  if (v == childrenVersion_) return children_;
  children_.clear();
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    // Tests the child's own flag, so a group under an inactive parent still lists its children.
    if (!rt || !t->gameObject()->activeSelf()) continue;
    Child c{rt, {}};
    for (auto& comp : t->gameObject()->components())
      if (auto* e = dynamic_cast<const ILayoutElement*>(comp.get())) {
        // An element that is not a Behaviour has no enabled flag and counts regardless.
        auto* b = dynamic_cast<const Behaviour*>(comp.get());
        if (!b || b->enabled()) c.elements.push_back(e);
      }
    children_.push_back(std::move(c));
  }
  childrenVersion_ = v;
  return children_;
}

// With controlSize the largest request of the child's elements wins for each value separately;
// otherwise the child's current size serves as both min and preferred.
LayoutGroup::Sizes LayoutGroup::ChildSizes(const Child& c, int axis, bool controlSize, bool forceExpand) {
  Sizes s;
  if (controlSize) {
    float flexible = 0.f;
    for (const ILayoutElement* e : c.elements) {
      s.min = std::max(s.min, axis == 0 ? e->minWidth() : e->minHeight());
      s.preferred = std::max(s.preferred, axis == 0 ? e->preferredWidth() : e->preferredHeight());
      flexible = std::max(flexible, axis == 0 ? e->flexibleWidth() : e->flexibleHeight());
    }
    // Min 30 with preferred 10 gives preferred 30.
    s.preferred = std::max(s.preferred, s.min);
    s.flexible = flexible;
  } else {
    s.min = s.preferred = c.rect->rect().size()[axis];
  }
  if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

// Reads the enum as a 3 by 3 grid, row by row: value 5 gives 5 % 3 = 2, so 1.0 on x, and 5 / 3 =
// 1, so 0.5 on y.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Width 200, left 10, right 20 and required 100 leave 70 spare; centred, the content starts at 10
// + 35 = 45. Content that is too large makes the spare space negative, so centring spreads the
// overflow over both sides.
float LayoutGroup::StartOffset(int axis, float required) const {
  const RectTransform* rt = rectTransform();
  const float available = rt ? rt->rect().size()[axis] : 0.f;
  const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
  return start + (available - (required + pad)) * AlignmentOnAxis(axis);
}

std::uint64_t LayoutGroup::Signature() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return 0;
  std::uint64_t h = 1469598103934665603ull;
  const Rect r = rt->rect();
  h = HashMix(HashMix(h, r.width), r.height);
  h = HashMix(h, static_cast<std::uint64_t>(padding.left) << 48 ^ static_cast<std::uint64_t>(padding.right) << 32 ^
                     static_cast<std::uint64_t>(padding.top) << 16 ^ static_cast<std::uint64_t>(padding.bottom));
  h = HashMix(h, static_cast<std::uint64_t>(childAlignment));
  h = HashMix(h, SettingsHash());
  for (const Child& c : LayoutChildren()) {
    // The address makes a replaced or reordered child count as a change even when all sizes match.
    h = HashMix(h, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(c.rect)));
    const Vector3 p = c.rect->localPosition();
    const Vector2 size = c.rect->sizeDelta(), pivot = c.rect->pivot(), a0 = c.rect->anchorMin(), a1 = c.rect->anchorMax();
    for (float f : {p.x, p.y, size.x, size.y, pivot.x, pivot.y, a0.x, a0.y, a1.x, a1.y}) h = HashMix(h, f);
    for (const ILayoutElement* e : c.elements)
      for (float f : {e->minWidth(), e->preferredWidth(), e->flexibleWidth(), e->minHeight(), e->preferredHeight(),
                      e->flexibleHeight()})
        h = HashMix(h, f);
  }
  return h;
}

void LayoutGroup::Rebuild() {
  if (!rectTransform()) return;
  std::vector<Placement> places;
  Arrange(places);
  const auto& kids = LayoutChildren();
  // Copies: placing a child can run handlers that change the hierarchy.
  std::vector<RectTransform*> rects;
  for (const Child& c : kids) rects.push_back(c.rect);
  // Children without a placement stay where they are; surplus placements are ignored.
  const std::size_t n = std::min(rects.size(), places.size());
  for (std::size_t i = 0; i < n; ++i) {
    RectTransform* rt = rects[i];
    const Placement& p = places[i];
    const Vector2 pivot = rt->pivot();
    // Turns a top-left corner with y down into a pivot position with y up: place (10, 20), size
    // (100, 40) and a centred pivot give (10 + 50, -20 - 20) = (60, -40).
    const Vector2 anchored(p.position.x + p.size.x * pivot.x, -p.position.y - p.size.y * (1.f - pivot.y));
    // Both anchors meet in one point, so sizeDelta is the full size.
    rt->SetAnchorsSizeAndPosition({0.f, 1.f}, {0.f, 1.f}, p.size, anchored);
  }
  // Taken after placing, because the signature includes the children's positions and sizes; an
  // earlier one would make the group's own writes look like a change.
  built_ = Signature();
  everBuilt_ = true;
  if (auto* m = UiModule::Find()) ++m->layoutRebuilds;
}

bool LayoutGroup::RebuildIfChanged() {
  if (!isActiveAndEnabled()) return false;
  // built_ means nothing before the first rebuild, hence the separate flag.
  if (everBuilt_ && Signature() == built_) return false;
  Rebuild();
  return true;
}

void LayoutGroup::OnEnable() {
  UiBehaviour::OnEnable();
  UiModule::Get().AddLayoutGroup(*this);
}

void LayoutGroup::OnDisable() {
  UiBehaviour::OnDisable();
  // Find may return null, and then there is nothing to leave.
  if (auto* m = UiModule::Find()) m->RemoveLayoutGroup(*this);
}

}  // namespace engine
