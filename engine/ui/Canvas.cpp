/*
 * Places root canvases on the screen or before their camera, and flattens the hierarchy below them
 * into a draw order with masks, clips and groups. `UpdatePlacement` compares a snapshot of its
 * inputs with the last one and moves the rect only on a difference. `drawOrder` works in two
 * stages: `Walk` rebuilds the list when the hierarchy version changes, then `RefreshGeometry`
 * recomputes corners and bounds. Items refer to each other by index into that list, so a rebuild
 * clears items, clips and groups together.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

GM_REGISTER(Canvas, "Canvas") {
  t.Field("renderMode", &Canvas::renderMode);
  t.Field("worldCamera", &Canvas::worldCamera);
  t.Field("planeDistance", &Canvas::planeDistance);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
  t.Field("scaleFactor", &Canvas::scaleFactor_);
  t.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

namespace {
// A zero divisor gives zero, so a parent scaled to nothing yields no infinities in the local
// scale.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
  return {b.x != 0 ? a.x / b.x : 0.f, b.y != 0 ? a.y / b.y : 0.f, b.z != 0 ? a.z / b.z : 0.f};
}
}  // namespace

void Canvas::SetScaleFactor(float f) {
  // `UpdatePlacement` divides the screen size by this value, so zero, negative and non-finite
  // factors are ignored and the previous one stays.
  if (f > 0.f && std::isfinite(f)) scaleFactor_ = f;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Canvas::EnclosingCanvas(const Transform& from) {
  for (const Transform* t = &from; t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled()) return canvas;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  // The search starts at the parent, because `EnclosingCanvas` also looks at the object it is
  // given and would find this canvas itself.
  const Transform* p = transform()->parent();
  return !p || !EnclosingCanvas(*p);
}

Canvas* Canvas::rootCanvas() {
  // Every hit replaces the last one on the way up, so the outermost canvas wins. With none above,
  // the canvas is its own root.
  Canvas* root = this;
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->isActiveAndEnabled()) root = canvas;
  return root;
}

Camera* Canvas::eventCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = worldCamera.get()) return c;
  // Only world space falls back to the main camera. Camera mode without a camera returns none and
  // is therefore handled as overlay.
  return renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
  if (const Camera* cam = eventCamera()) {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  return {world.x, world.y};
}

// Collects what the placement depends on, so that one comparison tells whether to place again.
// Camera values enter only in camera mode; the canvas's own pose is included so that a move from
// outside is undone.
Canvas::Placement Canvas::CurrentPlacement() const {
  Placement p;
  p.mode = renderMode;
  p.width = Screen::width();
  p.height = Screen::height();
  p.scale = scaleFactor_;
  p.planeDistance = planeDistance;
  if (renderMode == RenderMode::ScreenSpaceCamera)
    if (const Camera* cam = worldCamera.get()) {
      p.camera = cam;
      p.cameraPose = cam->transform()->poseVersion();
      p.cameraFov = cam->fieldOfView;
      p.cameraOrtho = cam->orthographicSize;
      p.orthographic = cam->orthographic;
    }
  p.pose = transform()->poseVersion();
  return p;
}

bool Canvas::UpdatePlacement(bool force) {
  if (!isActiveAndEnabled() || !isRootCanvas()) return false;
  RectTransform* rt = rectTransform();
  if (!rt) {
    if (!warnedNoRect_) Debug::LogError("Canvas '" + name() + "' needs a RectTransform");
    warnedNoRect_ = true;
    return false;
  }
  // The scaler runs before the snapshot and before the world-space exit: its factor is part of the
  // comparison, and world canvases need its values too.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
    SetScaleFactor(scaler->ComputeScaleFactor());
    referencePixelsPerUnit = scaler->ComputeReferencePixelsPerUnit();
  }
  if (renderMode == RenderMode::WorldSpace) return false;
  const Placement want = CurrentPlacement();
  if (!force && placedOnce_ && want == placed_) return false;

  const float s = scaleFactor_;
  const Vector2 screen(static_cast<float>(want.width), static_cast<float>(want.height));
  // A 1920 x 1080 screen with factor 2 gives a rect of 960 x 540 units, which the scale below
  // brings back to full size.
  const Vector2 size = screen / s;
  // With both anchors at zero, `sizeDelta` is the size itself, whatever the parent's rect. Each
  // setter is skipped when the value already holds.
  if (rt->anchorMin() != Vector2(0.f)) rt->SetAnchorMin(Vector2(0.f));
  if (rt->anchorMax() != Vector2(0.f)) rt->SetAnchorMax(Vector2(0.f));
  if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

  Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.f);
  Quaternion rotation(1.f, 0.f, 0.f, 0.f);
  float worldScale = s;
  if (const Camera* cam = want.camera) {
    const Transform* ct = cam->transform();
    position = ct->position() + ct->forward() * planeDistance;
    rotation = ct->rotation();
    // Height of the camera's view at the plane. An orthographic size of 5 gives 10 world units, so
    // a rect 540 units high gets a scale of 10 / 540, about 0.0185.
    const float viewHeight = cam->orthographic ? 2.f * cam->orthographicSize
                                               : 2.f * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    worldScale = viewHeight / size.y;
  }
  rt->SetPositionAndRotation(position, rotation);
  const Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3(1.f);
  // The scale wanted is a world scale, so the parent's is divided out: 2 under a parent scaled by
  // 4 becomes 0.5.
  rt->SetLocalScale(SafeDivide(Vector3(worldScale), parentScale));

  // Taken again rather than stored from `want`, because the calls above may have changed the
  // canvas's own pose version. With the old one the next frame would see a difference and place
  // again.
  placed_ = CurrentPlacement();
  placedOnce_ = true;
  ++UiModule::Get().canvasPlacements;
  return true;
}

void Canvas::ForceUpdateCanvases() { UiModule::Get().LayOut(); }

void Canvas::OnEnable() {
  UiModule::Get().AddCanvas(*this);
  // Enabling or disabling a canvas can change which canvas is the root, so the cached walks must
  // be rebuilt.
  transform()->MarkHierarchyChanged();
  UpdatePlacement(true);
}

void Canvas::OnDisable() {
  // `Find` may return none, in which case there is no list to leave.
  if (auto* m = UiModule::Find()) m->RemoveCanvas(*this);
  transform()->MarkHierarchyChanged();
}

// The local scale was computed against the old parent, so the next update places again even if the
// snapshot compares equal.
void Canvas::OnTransformParentChanged() { placedOnce_ = false; }

// ---- the walk ----

const UiDrawOrder& Canvas::drawOrder(bool refreshGeometry) {
  if (!isRootCanvas())
    if (Canvas* root = rootCanvas(); root != this) return root->drawOrder(refreshGeometry);
  order_.canvas = this;
  const std::uint32_t h = transform()->hierarchyVersion();
  // `walkedHierarchy_` starts at the largest value so that the first call walks. An inactive
  // canvas still records the version, and keeps an empty order.
  if (h != walkedHierarchy_) {
    order_.items.clear();
    order_.clips.clear();
    order_.groups.clear();
    if (isActiveAndEnabled()) Walk(*transform(), 0, -1, -1, -1, 0);
    walkedHierarchy_ = h;
    ++walkCount_;
    // New items have no corners yet, so geometry is computed even if the caller asked to skip it.
    refreshGeometry = true;
  }
  if (refreshGeometry) RefreshGeometry();
  return order_;
}

// Depth-first, parents before children, which is the painting order. `group`, `mask` and `clip`
// are indices of the nearest enclosing entry, or -1 for none; `stencil` counts the masks around
// this object. An inactive object drops its whole subtree.
void Canvas::Walk(Transform& t, int depth, int group, int mask, int clip, int stencil) {
  GameObject& go = *t.gameObject();
  if (!go.activeInHierarchy()) return;
  Graphic* graphic = nullptr;
  Mask* maskComponent = nullptr;
  for (auto& c : go.components()) {
    Component* comp = c.get();
    if (auto* g = dynamic_cast<Graphic*>(comp)) {
      // The first enabled graphic on an object is the one drawn; further ones are ignored.
      if (!graphic && g->enabled() && !g->IsDestroyRequested()) graphic = g;
    } else if (auto* cg = dynamic_cast<CanvasGroup*>(comp)) {
      if (cg->enabled()) {
        // The entry keeps the outer group as its parent before `group` moves to the new index. The
        // object's own graphic is built after this loop, so it belongs to the new group; clips
        // work the same way.
        order_.groups.push_back({cg, group});
        group = static_cast<int>(order_.groups.size()) - 1;
      }
    } else if (auto* m = dynamic_cast<Mask*>(comp)) {
      if (m->enabled()) maskComponent = m;
    } else if (auto* r = dynamic_cast<RectMask2D*>(comp)) {
      if (r->enabled()) {
        order_.clips.push_back({r, clip, {}});
        clip = static_cast<int>(order_.clips.size()) - 1;
      }
    }
  }
  auto* rt = dynamic_cast<RectTransform*>(&t);
  int maskItem = -1;
  if (graphic && rt) {
    UiDrawItem item;
    item.graphic = graphic;
    item.rectTransform = rt;
    item.depth = depth;
    item.group = group;
    item.mask = mask;
    item.clip = clip;
    if (stencil > 0) item.stencil = {stencil, StencilCompare::Equal, StencilOp::Keep, true};
    if (maskComponent) {
      // Draws where the masks around it passed, adding one to the stencil count.
      item.stencil = {stencil, stencil > 0 ? StencilCompare::Equal : StencilCompare::Always,
                      StencilOp::IncrementSaturate, maskComponent->showMaskGraphic};
      maskItem = static_cast<int>(order_.items.size());
    }
    order_.items.push_back(item);
  }
  // A mask without a drawable graphic adds no item, so its children keep the outer mask and count.
  const int childMask = maskItem >= 0 ? maskItem : mask;
  const int childStencil = maskItem >= 0 ? stencil + 1 : stencil;
  for (Transform* child : t.children()) Walk(*child, depth + 1, group, childMask, clip, childStencil);
  if (maskItem >= 0) {
    // Draws the mask's shape again after its children to take its one off the count, so later
    // siblings find the outer value. The copy is by value because the append below can move the
    // items.
    UiDrawItem pop = order_.items[maskItem];
    pop.kind = UiDrawItem::Kind::MaskPop;
    pop.stencil = {stencil + 1, StencilCompare::Equal, StencilOp::DecrementSaturate, false};
    pop.maskEnd = maskItem;
    // The two items point at each other. A mask at index 3 with children 4 and 5 gets its pop at
    // 6: item 3 stores 6, item 6 stores 3.
    order_.items[maskItem].maskEnd = static_cast<int>(order_.items.size());
    order_.items.push_back(pop);
  }
}

Vector2 Canvas::ToScreen(Vector3 world, const Matrix4x4* viewProjection) const {
  // No matrix means overlay, where world units are already pixels.
  if (!viewProjection) return {world.x, world.y};
  const Vector4 clip = *viewProjection * Vector4(world, 1.f);
  const float w = clip.w != 0.f ? clip.w : 1.f;
  // Maps -1..1 to the screen: 0 becomes 0.5, which is pixel 960 at a width of 1920.
  return {(clip.x / w * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
          (clip.y / w * 0.5f + 0.5f) * static_cast<float>(Screen::height())};
}

namespace {
std::array<Vector3, 4> WorldCorners(const RectTransform& rt) {
  const Rect r = rt.rect();
  const Matrix4x4 m = rt.localToWorldMatrix();
  // Lower left, upper left, upper right, lower right. Corner 0 to corner 3 is thus the bottom
  // edge, which text drawing measures to find its scale.
  return {Matrix::MultiplyPoint3x4(m, {r.xMin(), r.yMin(), 0.f}), Matrix::MultiplyPoint3x4(m, {r.xMin(), r.yMax(), 0.f}),
          Matrix::MultiplyPoint3x4(m, {r.xMax(), r.yMax(), 0.f}), Matrix::MultiplyPoint3x4(m, {r.xMax(), r.yMin(), 0.f})};
}

// A rotated rect gets the axis-aligned box around its corners.
Rect Bounds(const std::array<Vector2, 4>& c) {
  Vector2 lo = c[0], hi = c[0];
  for (const Vector2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rects that don't meet give an empty one instead of an inverted one: 0..10 and 20..30 become
  // 20..20.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

void Canvas::RefreshItem(UiDrawItem& item, const Matrix4x4* viewProjection) {
  const RectTransform& rt = *item.rectTransform;
  item.worldCorners = WorldCorners(rt);
  for (int i = 0; i < 4; ++i) item.screenCorners[i] = ToScreen(item.worldCorners[i], viewProjection);
  item.screenBounds = Bounds(item.screenCorners);
  item.poseVersion = rt.poseVersion();
  item.rectVersion = rt.rectVersion();
}

void Canvas::RefreshClip(UiClip& clip, const Matrix4x4* viewProjection) {
  auto* rt = dynamic_cast<RectTransform*>(clip.owner->transform());
  Rect r;
  if (rt) {
    const auto world = WorldCorners(*rt);
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) screen[i] = ToScreen(world[i], viewProjection);
    r = Bounds(screen);
  }
  // `Walk` adds outer clips before inner ones, so the parent's rectangle is already up to date
  // here.
  if (clip.parent >= 0) r = Intersect(r, order_.clips[clip.parent].screenRect);
  clip.screenRect = r;
}

void Canvas::RefreshGeometry() {
  Matrix4x4 vp(1.f);
  const Matrix4x4* viewProjection = nullptr;
  std::uint64_t key = (static_cast<std::uint64_t>(Screen::width()) << 32) ^ static_cast<std::uint64_t>(Screen::height());
  if (const Camera* cam = eventCamera()) {
    vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
    viewProjection = &vp;
    key = key * 31 + cam->transform()->poseVersion() + 1;
    key = key * 31 + static_cast<std::uint64_t>(cam->fieldOfView * 1000.f + cam->orthographicSize * 7.f) +
          (cam->orthographic ? 1u : 0u);
  }
  // When the screen or the camera's view changed, every item's pixels are stale even though no
  // rect moved.
  const bool all = key != viewKey_;
  viewKey_ = key;
  // Clips are few; they follow their owners' moves at once.
  for (auto& c : order_.clips) RefreshClip(c, viewProjection);
  for (auto& item : order_.items) {
    if (item.kind == UiDrawItem::Kind::MaskPop) continue;
    if (all || item.poseVersion != item.rectTransform->poseVersion() ||
        item.rectVersion != item.rectTransform->rectVersion())
      RefreshItem(item, viewProjection);
  }
  // Pops copy their corners in a second loop, once all the masks they belong to are refreshed.
  for (auto& item : order_.items)
    if (item.kind == UiDrawItem::Kind::MaskPop) {
      const UiDrawItem& owner = order_.items[item.maskEnd];
      item.worldCorners = owner.worldCorners;
      item.screenCorners = owner.screenCorners;
      item.screenBounds = owner.screenBounds;
    }
}

}  // namespace engine
