#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// A horizontal slider from minValue (left) to maxValue (right). A press or a drag on it
// moves the value to the pointer; the fill stretches from the left edge to the value and
// the handle sits on it. A slider whose minimum equals its maximum has no range: its
// normalised value reads 0 and the pointer changes nothing.
class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
  GM_OBJECT(Slider, Behaviour)
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  // Values round to whole numbers.
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  // Clamped to the range (and rounded with whole numbers); onValueChanged when it moved.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  Event<float>& onValueChanged() { return onValueChanged_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void Start() override;

 private:
  bool HasRange() const { return minValue_ != maxValue_; }
  float Clamped(float v) const;
  void Set(float v, bool notify);
  void FollowPointer(Vector2 screen);
  void UpdateVisuals();

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  bool wholeNumbers_ = false;
  float value_ = 0.f;
  Event<float> onValueChanged_;
};

}  // namespace engine
