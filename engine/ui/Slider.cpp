#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GM_REGISTER(Slider, "Slider") {
  t.Field("fillRect", &Slider::fillRect);
  t.Field("handleRect", &Slider::handleRect);
  t.Field("minValue", &Slider::minValue_);
  t.Field("maxValue", &Slider::maxValue_);
  t.Field("wholeNumbers", &Slider::wholeNumbers_);
  t.Field("value", &Slider::value_);
}

namespace {

// The point of `rect`'s plane under a screen point, in its local space; false when the
// plane cannot be hit from the canvas's camera.
bool ScreenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) {
  const Canvas* canvas = Canvas::EnclosingCanvas(rect);
  const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  Vector3 world(screen.x, screen.y, 0.f);
  if (camera) {
    const Ray ray = camera->ScreenPointToRay(world);
    const Vector3 normal = rect.rotation() * Vector3(0.f, 0.f, -1.f);
    const float denom = Vec::Dot(ray.direction, normal);
    if (std::abs(denom) < 1e-6f) return false;
    const float distance = Vec::Dot(rect.position() - ray.origin, normal) / denom;
    if (distance < 0.f) return false;
    world = ray.GetPoint(distance);
  }
  const Vector3 p = rect.InverseTransformPoint(world);
  local = Vector2(p.x, p.y);
  return true;
}

}  // namespace

void Slider::Start() { Set(value_, false); }

float Slider::Clamped(float v) const {
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = Mathf::Round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  const float next = Clamped(v);
  const bool changed = next != value_;
  value_ = next;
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
  if (!rt || !HasRange() || !ScreenToLocal(*rt, screen, local)) return;
  const Rect r = rt->rect();
  if (r.width <= 0.f) return;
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
    handle->SetAnchorMin(Vector2(t, handle->anchorMin().y));
    handle->SetAnchorMax(Vector2(t, handle->anchorMax().y));
  }
}

}  // namespace engine
