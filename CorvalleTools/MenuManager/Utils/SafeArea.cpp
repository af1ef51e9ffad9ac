#include "CorvalleTools/MenuManager/Utils/SafeArea.h"

#include <algorithm>

#include "engine/services/ResetAtTeardown.h"
#include "engine/services/Screen.h"

namespace CorvalleTools::Menus {

GM_REGISTER(SafeArea, "CorvalleTools.Menus.Utils.SafeArea") {}

namespace {
// The banner height and the listeners belong to one run; the next engine starts without.
engine::ResetAtTeardown resetter([] {
  SafeArea::adsHeight = 0.f;
  SafeArea::safeAreas.clear();
  SafeArea::OnSafeAreaChanged.Clear();
});
}  // namespace

void SafeArea::AdsHeightChanged(float height) {
  adsHeight = height;
  resetter.Arm();
  for (auto& area : safeAreas)
    if (SafeArea* a = area.get()) a->updateRectThisFrame = true;
}

void SafeArea::OnEnable() {
  safeAreas.emplace_back(this);
  resetter.Arm();
  updateRectThisFrame = true;
}

void SafeArea::OnDisable() {
  std::erase_if(safeAreas, [this](const engine::Ref<SafeArea>& a) { return !a || a.get() == this; });
}

void SafeArea::OnDestroy() { destroyed = true; }

void SafeArea::OnRectTransformDimensionsChange() { updateRectThisFrame = true; }

void SafeArea::LateUpdate() {
  if (!updateRectThisFrame) return;
  updateRectThisFrame = false;
  UpdateRect();
  OnSafeAreaChanged.Raise();
}

void SafeArea::UpdateRect() {
  if (destroyed) return;
  if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
  if (!rectTransformParent && transform()->parent())
    rectTransformParent = dynamic_cast<engine::RectTransform*>(transform()->parent());
  engine::RectTransform* own = rectTransform.get();
  engine::RectTransform* parent = rectTransformParent.get();
  if (!own || !parent) return;
  const engine::Vector2 p = parent->rect().size();
  engine::Rect safe = engine::Screen::safeArea();
  if (usingAdsHeight) {
    safe.height -= adsHeight;
    safe.y += adsHeight;
  }
  const float sx = p.x / static_cast<float>(std::max(1, engine::Screen::width()));
  const float sy = p.y / static_cast<float>(std::max(1, engine::Screen::height()));
  const engine::Vector2 position{safe.x * sx, safe.y * sy};
  const engine::Vector2 size{safe.width * sx, safe.height * sy};
  // Lower-left corner at the area's position and a size delta of its size minus the
  // parent's, whatever the pivot: the rectangle covers exactly the safe area.
  own->SetOffsetMin(position);
  own->SetOffsetMax(position + size - p);
}

}  // namespace CorvalleTools::Menus
