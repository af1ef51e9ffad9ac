/*
 * Edits a number through a slider that runs from 0 to 1, whatever the real range. Load stores the
 * range and wires the events, Moved maps a slider position to a value, and Tick maps the value
 * back to a position. While the pointer is down, Tick leaves the slider alone so that it does not
 * fight the drag.
 */
#include "devtools/MobileDebugger/SliderAgent.h"

#include <cstdio>

#include "devtools/MobileDebugger/ValueText.h"
#include "engine/math/Mathf.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(SliderAgent, "CorvalleTools.MobileDebugger.SliderAgent") {
  t.Field("CurrentText", &SliderAgent::CurrentText);
  t.Field("MinText", &SliderAgent::MinText);
  t.Field("MaxText", &SliderAgent::MaxText);
  t.Field("Slider", &SliderAgent::Slider);
  t.Field("Handle", &SliderAgent::Handle);
  t.Field("Bar", &SliderAgent::Bar);
}

void SliderAgent::Load(float min, float max) {
  Agent::Load();
  _range = {min, max};
  if (engine::Slider* s = Slider.get()) {
    s->SetMinValue(0.f);
    // With no range the slider's maximum equals its minimum, which leaves the handle no travel.
    s->SetMaxValue(HasRange() ? 1.f : 0.f);
    s->SetValueWithoutNotify(0.f);
    // Dropping the old subscription first keeps a repeated Load from handling one move twice.
    s->onValueChanged().Unsubscribe(moved_);
    moved_ = s->onValueChanged().Subscribe([this](float t) { Moved(t); });
  }
  if (MinText) MinText->SetText(FloatText(min));
  if (MaxText) MaxText->SetText(FloatText(max));
  Edited.Unsubscribe(edited_);
  edited_ = Edited.Subscribe([this] { ShowCurrent(); });
}

void SliderAgent::Moved(float t) {
  if (!HasRange()) return;
  // For a range of 10 to 20, t = 0.25 gives 12.5.
  Edit(static_cast<double>(engine::Mathf::Lerp(_range.x, _range.y, t)));
}

void SliderAgent::ShowCurrent() {
  if (!CurrentText) return;
  const engine::Json v = Value();
  // Floats show one decimal, so 2.46 reads "2.5"; integers go through ValueText and keep their
  // plain form.
  if (v.is_number_float()) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v.get<double>());
    CurrentText->SetText(buf);
  } else {
    CurrentText->SetText(ValueText(v));
  }
}

void SliderAgent::Tick() {
  if (Valid() && !_pointed) {
    const engine::Json v = Value();
    ShowCurrent();
    if (v.is_number() && HasRange())
      if (engine::Slider* s = Slider.get())
        s->SetValueWithoutNotify(engine::Mathf::InverseLerp(_range.x, _range.y, v.get<float>()));
  }
  Agent::Tick();
}

void SliderAgent::OnPointerDown(const engine::PointerEventData&) { _pointed = true; }
void SliderAgent::OnPointerUp(const engine::PointerEventData&) { _pointed = false; }

}  // namespace CorvalleTools::MobileDebugger
