/*
 * Turns the screen's size or dots per inch into a canvas scale factor, with a matching reference
 * pixels per unit. The compute methods only read the fields and change nothing. Enabling and
 * disabling both ask the canvas on the same object to update its placement, and do nothing when
 * there is none.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

GM_REGISTER(CanvasScaler, "CanvasScaler") {
  t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
  t.Field("scaleFactor", &CanvasScaler::scaleFactor);
  t.Field("referenceResolution", &CanvasScaler::referenceResolution);
  t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
  t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  t.Field("physicalUnit", &CanvasScaler::physicalUnit);
  t.Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
  t.Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
  t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::DotsPerInchOf(Unit unit) {
  // A value outside the enum counts as points.
  switch (unit) {
    case Unit::Centimeters: return 2.54f;
    case Unit::Millimeters: return 25.4f;
    case Unit::Inches: return 1.f;
    case Unit::Picas: return 6.f;
    case Unit::Points:
    default: return 72.f;
  }
}

float CanvasScaler::ComputeReferencePixelsPerUnit() const {
  if (uiScaleMode != ScaleMode::ConstantPhysicalSize) return referencePixelsPerUnit;
  // A zero or negative sprite DPI can't be divided by, so 96 stands in. With points, 100 then
  // becomes 100 * 72 / 96 = 75.
  const float spriteDpi = defaultSpriteDPI > 0.f ? defaultSpriteDPI : 96.f;
  return referencePixelsPerUnit * DotsPerInchOf(physicalUnit) / spriteDpi;
}

float CanvasScaler::ComputeScaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.f ? scaleFactor : 1.f;
  if (uiScaleMode == ScaleMode::ConstantPhysicalSize) {
    float dpi = Screen::dpi();
    // The negated comparison also catches NaN, which fails every comparison; isfinite catches
    // infinity.
    if (!(dpi > 0.f) || !std::isfinite(dpi)) dpi = fallbackScreenDPI;
    // A nonsensical fallback leaves pixels as they are rather than collapsing the canvas.
    if (!(dpi > 0.f) || !std::isfinite(dpi)) return 1.f;
    // A 144 dpi screen with points gives 144 / 72 = 2.
    return dpi / DotsPerInchOf(physicalUnit);
  }
  // A zero or negative reference would divide by zero: keep pixels as they are.
  if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
  // A 1600x600 screen against 800x600 gives w = 2 and h = 1: Expand returns 1, Shrink 2, and a
  // match of 0.5 returns 2^0.5, about 1.41.
  const float w = static_cast<float>(Screen::width()) / referenceResolution.x;
  const float h = static_cast<float>(Screen::height()) / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
    default:
      return std::exp2(Mathf::Lerp(std::log2(w), std::log2(h), Mathf::Clamp01(matchWidthOrHeight)));
  }
}

void CanvasScaler::OnEnable() {
  if (auto* c = GetComponent<Canvas>()) c->UpdatePlacement(true);
}

void CanvasScaler::OnDisable() {
  if (auto* c = GetComponent<Canvas>()) {
    // The factor goes back to 1 before the placement update, so the canvas doesn't keep the one
    // this scaler gave it.
    c->SetScaleFactor(1.f);
    c->UpdatePlacement(true);
  }
}

}  // namespace engine
