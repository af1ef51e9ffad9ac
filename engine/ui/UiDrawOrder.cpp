#include "engine/ui/UiDrawOrder.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

// Walks the groups around an item, innermost first; `f` returns false to stop early. Then
// the groups above the canvas, unless a group ignores its parents. Returns false when `f`
// stopped the walk.
template <class F>
bool ForEachGroup(const UiDrawOrder& order, int g, F&& f) {
  for (; g >= 0; g = order.groups[g].parent) {
    const CanvasGroup& cg = *order.groups[g].group;
    if (!f(cg)) return false;
    if (cg.ignoreParentGroups) return true;
  }
  const Transform* above = order.canvas ? order.canvas->transform()->parent() : nullptr;
  for (; above; above = above->parent()) {
    bool stop = false;
    for (auto* cg : above->gameObject()->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!f(*cg)) return false;
      stop = stop || cg->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}

// Bounds are built with non-negative sizes, edges included.
inline bool InBounds(const Rect& r, Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Inside the convex quad (edges included), whichever way its corners turn.
inline bool InQuad(const UiDrawItem& item, Vector2 p) {
  if (!InBounds(item.screenBounds, p)) return false;
  const auto& c = item.screenCorners;
  bool neg = false, pos = false;
  for (int i = 0; i < 4; ++i) {
    const float s = Cross(c[i], c[(i + 1) & 3], p);
    neg = neg || s < 0.f;
    pos = pos || s > 0.f;
  }
  return !(neg && pos);
}

}  // namespace

float UiDrawOrder::GroupAlpha(int group) const {
  float a = 1.f;
  ForEachGroup(*this, group, [&](const CanvasGroup& cg) {
    a *= cg.alpha;
    return true;
  });
  return a;
}

bool UiDrawOrder::GroupBlocksRaycasts(int group) const {
  return ForEachGroup(*this, group, [](const CanvasGroup& cg) { return cg.blocksRaycasts; });
}

bool UiDrawOrder::GroupInteractable(int group) const {
  return ForEachGroup(*this, group, [](const CanvasGroup& cg) { return cg.interactable; });
}

bool UiDrawOrder::Contains(const UiDrawItem& item, Vector2 p) const {
  if (!InQuad(item, p)) return false;
  for (int m = item.mask; m >= 0; m = items[m].mask)
    if (!InQuad(items[m], p)) return false;
  return item.clip < 0 || InBounds(clips[item.clip].screenRect, p);
}

bool UiDrawOrder::Culled(const UiDrawItem& item) const {
  if (item.clip < 0) return false;
  const Rect& c = clips[item.clip].screenRect;
  const Rect& b = item.screenBounds;
  return b.xMin() >= c.xMax() || b.xMax() <= c.xMin() || b.yMin() >= c.yMax() || b.yMax() <= c.yMin();
}

}  // namespace engine
