/*
 * Drives a two-state switch whose look follows one bool. Initialize sets the bool silently and
 * snaps the visuals, while Press flips it, tells the listeners and lets the visuals follow.
 * Refresh turns the bool into target colours and a target knob x; Update then eases towards those
 * targets each frame, or Teleport applies them at once.
 */
#include "devtools/MobileDebugger/NiceToggle.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::MobileDebugger {

GM_REGISTER(NiceToggle::StateSettings, "CorvalleTools.MobileDebugger.NiceToggle.StateSettings") {
  t.Field("text", &NiceToggle::StateSettings::text);
  t.Field("textColor", &NiceToggle::StateSettings::textColor);
  t.Field("backColor", &NiceToggle::StateSettings::backColor);
}

// The target colours, position, p and the pressed event are not registered: Refresh and Teleport
// rebuild the first four from value.
GM_REGISTER(NiceToggle, "CorvalleTools.MobileDebugger.NiceToggle") {
  t.Field("centerRT", &NiceToggle::centerRT);
  t.Field("backRT", &NiceToggle::backRT);
  t.Field("backImage", &NiceToggle::backImage);
  t.Field("centerImage", &NiceToggle::centerImage);
  t.Field("text", &NiceToggle::text);
  t.Field("trueSet", &NiceToggle::trueSet);
  t.Field("falseSet", &NiceToggle::falseSet);
  t.Field("instant", &NiceToggle::instant);
  t.Field("offset", &NiceToggle::offset);
  t.Field("value", &NiceToggle::value);
  t.Method("Press", &NiceToggle::Press);
}

void NiceToggle::Initialize(bool b) {
  value = b;
  Refresh();
  Teleport();
}

// Listeners run before Refresh, so they see the new value while the targets are still the old
// ones. Refresh reads value again afterwards, so a listener that calls Initialize decides what is
// shown.
void NiceToggle::Press() {
  value = !value;
  pressed.Raise(value);
  Refresh();
  if (instant) Teleport();
}

// The two states mirror each other around x = 0. A track of 100, a knob of 40 and an offset of 20
// give 50 - 20 + 20 = 50, so on is 50 and off is -50. A missing rect counts as width 0.
float NiceToggle::Position() const {
  const float track = backRT ? backRT->rect().width : 0.f;
  const float knob = centerRT ? centerRT->rect().width : 0.f;
  const float x = track / 2.f - knob / 2.f + offset;
  return value ? x : -x;
}

// Only the label's words and alignment change at once; colours and position are just stored as
// targets for Update or Teleport.
void NiceToggle::Refresh() {
  const StateSettings& set = value ? trueSet : falseSet;
  if (text) {
    text->SetText(set.text);
    text->SetAlignment(value ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
  }
  backColor = set.backColor;
  textColor = set.textColor;
  position = Position();
}

void NiceToggle::Teleport() {
  if (backImage) backImage->SetColor(backColor);
  if (text) text->SetColor(textColor);
  position = Position();
  // The knob's eased position starts here too, or the next frame would pull it back.
  p = position;
  if (engine::RectTransform* knob = centerRT.get()) {
    engine::Vector3 local = knob->localPosition();
    local.x = position;
    knob->SetLocalPosition(local);
  }
}

void NiceToggle::Update() {
  if (instant) return;
  // Unscaled: the console freezes game time while it is open.
  const float dt = engine::Time::unscaledDeltaTime();
  // The fraction is taken of the remaining gap, so the fade slows as it nears the target: a dt of
  // 0.02 closes 10% of it.
  if (backImage) backImage->SetColor(engine::Color::Lerp(backImage->color(), backColor, dt * 5.f));
  if (text) text->SetColor(engine::Color::Lerp(text->color(), textColor, dt * 5.f));
  // With dt 0.02 the step is 0.2 of the gap: from -50 towards 50, p goes to -30, then -14.
  p = engine::Mathf::Lerp(p, position, dt * 10.f);
  // Recomputed each frame so that a track or knob resized by layout moves the target; the easing
  // above uses it from the next frame.
  position = Position();
  if (engine::RectTransform* knob = centerRT.get()) {
    engine::Vector3 local = knob->localPosition();
    local.x = p;
    knob->SetLocalPosition(local);
  }
}

}  // namespace CorvalleTools::MobileDebugger
