/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Setters
 * and pointer input all end in Set, which clamps, stores, updates the visuals and then notifies. A
 * pointer position first becomes a fraction of the rect's width, then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

GM_REGISTER(Slider, "Slider") {
  t.Field("fillRect", &Slider::fillRect);
  t.Field("handleRect", &Slider::handleRect);
  t.Field("minValue", &Slider::minValue_);
  t.Field("maxValue", &Slider::maxValue_);
  t.Field("wholeNumbers", &Slider::wholeNumbers_);
  t.Field("value", &Slider::value_);
}

// Brings a loaded value into range and places the visuals without raising the event.
void Slider::Start() { Set(value_, false); }

float Slider::Clamped(float v) const {
  // std::clamp needs lo <= hi, and the range may run backwards, such as 10 to 0.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = Mathf::Round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamped(v);
  const bool changed = next != value_;
  // Stored before the event, so a handler that reads value() gets the new one.
  value_ = next;
  // Runs even when the value stays: 5 in 0 to 10 sits at 0.5, but at 0.25 once the maximum is 20.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Raise(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (!HasRange()) return 0.f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) {
  if (!HasRange()) return;
  SetValue(Mathf::Lerp(minValue_, maxValue_, std::clamp(t, 0.f, 1.f)));
}

void Slider::FollowPointer(Vector2 screen) {
  const auto* rt = dynamic_cast<const RectTransform*>(transform());
  Vector2 local;
  if (!rt || !HasRange()) return;
  const Canvas* canvas = Canvas::EnclosingCanvas(*rt);
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screen, canvas ? canvas->eventCamera() : nullptr,
                                                                local))
    return;
  const Rect r = rt->rect();
  if (r.width <= 0.f) return;
  // r.x is the left edge measured from the pivot: with r.x = -100 and width 200, local.x = -50
  // gives 0.25.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& data) { FollowPointer(data.position); }
void Slider::OnDrag(const PointerEventData& data) { FollowPointer(data.position); }

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->SetAnchorMin(Vector2(0.f, fill->anchorMin().y));
    fill->SetAnchorMax(Vector2(t, fill->anchorMax().y));
  }
  if (RectTransform* handle = handleRect.get()) {
    // Both x anchors get the same t, so the handle moves without stretching.
    handle->SetAnchorMin(Vector2(t, handle->anchorMin().y));
    handle->SetAnchorMax(Vector2(t, handle->anchorMax().y));
  }
}

}  // namespace engine
