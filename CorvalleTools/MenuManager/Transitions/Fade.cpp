/*
 * Implements the concrete transitions: fading a group's alpha, moving or scaling the body's area,
 * waiting, and driving an animator parameter. Play builds a coroutine and hands it to Run; the
 * animated ones write the start value, interpolate once a frame, write the exact end value and
 * then call onEnd. SetToFrom and SetToTo stop a running transition, and for the animated kinds
 * then jump to an end state.
 */
#include "CorvalleTools/MenuManager/Transitions/Fade.h"

#include "CorvalleTools/MenuManager/Menu.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

GM_REGISTER(Fade, "CorvalleTools.Menus.Transitions.Fade") {
  t.Field("_duration", &Fade::_duration);
  t.Field("_fromAlpha", &Fade::_fromAlpha);
  t.Field("_toAlpha", &Fade::_toAlpha);
  t.Field("_curve", &Fade::_curve);
}
GM_REGISTER(Move, "CorvalleTools.Menus.Transitions.Move") {
  t.Field("_duration", &Move::_duration);
  t.Field("_curve", &Move::_curve);
  t.Field("_from", &Move::_from);
  t.Field("_to", &Move::_to);
}
GM_REGISTER(Scale, "CorvalleTools.Menus.Transitions.Scale") {
  t.Field("_duration", &Scale::_duration);
  t.Field("_curve", &Scale::_curve);
  t.Field("_from", &Scale::_from);
  t.Field("_to", &Scale::_to);
}
GM_REGISTER(Wait, "CorvalleTools.Menus.Transitions.Wait") { t.Field("duration", &Wait::duration); }
GM_REGISTER(Animator, "CorvalleTools.Menus.Transitions.Animator") {
  t.Field("parameterType", &Animator::parameterType);
  t.Field("parameterName", &Animator::parameterName);
  t.Field("parameterValueFloat", &Animator::parameterValueFloat);
  t.Field("parameterValueInt", &Animator::parameterValueInt);
  t.Field("parameterValueBool", &Animator::parameterValueBool);
}

namespace {
// Unscaled time keeps fades, moves and scalings running while the game's time scale is zero.
float Now() { return engine::Time::unscaledTime(); }
}  // namespace

// The group is fetched again at each use because it can vanish between frames. The routine then
// runs on without drawing, and onEnd is still called.
engine::Routine Fade::Fading(engine::Ref<engine::CanvasGroup> group, float duration, float from, float to,
                             const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  const float start = Now();
  if (auto* g = group.get()) g->alpha = from;
  // A duration of zero skips the loop, so the division below never sees it and the end value is
  // set at once.
  while (Now() < start + duration) {
    // With a duration of 0.5 and no curve keys, 0.2 seconds in gives t = 0.4, so a fade from 0 to
    // 1 stands at alpha 0.4.
    const float t = Through(curve, (Now() - start) / duration);
    if (auto* g = group.get()) g->alpha = engine::Mathf::Lerp(from, to, t);
    co_await engine::NextFrame();
  }
  // The last looped frame falls short of the full duration, and a curve need not end at 1, so the
  // target is written outright.
  if (auto* g = group.get()) g->alpha = to;
  if (onEnd) onEnd();
}

void Fade::Play(Menu& menu, std::function<void()> onEnd) {
  // The routine holds a pointer to this asset's curve, not a copy, so the asset must outlive the
  // routine.
  Run(menu, Fading(GroupOf(menu), _duration, _fromAlpha, _toAlpha, &_curve, std::move(onEnd)));
}
void Fade::SetToFrom(Menu& menu) {
  // Stopping comes first; a routine still running would overwrite this alpha on its next frame.
  Stop(menu);
  if (auto* g = GroupOf(menu)) g->alpha = _fromAlpha;
}
void Fade::SetToTo(Menu& menu) {
  Stop(menu);
  if (auto* g = GroupOf(menu)) g->alpha = _toAlpha;
}

engine::Routine Move::Moving(engine::Ref<engine::RectTransform> area, float duration, engine::Vector2 from,
                             engine::Vector2 to, const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  const float start = Now();
  // Both offsets are worked out once, from the rect's size at the start, so a resize during the
  // move does not change its path.
  const engine::Vector2 a = OfRect(area.get(), from), b = OfRect(area.get(), to);
  if (auto* r = area.get()) r->SetAnchoredPosition(a);
  while (Now() < start + duration) {
    const float t = Through(curve, (Now() - start) / duration);
    // Unclamped, so a curve that passes 1 overshoots: from 0 to 100, t = 1.1 gives 110 before the
    // final write settles on 100.
    if (auto* r = area.get()) r->SetAnchoredPosition(engine::Vec::LerpUnclamped(a, b, t));
    co_await engine::NextFrame();
  }
  if (auto* r = area.get()) r->SetAnchoredPosition(b);
  if (onEnd) onEnd();
}

void Move::Play(Menu& menu, std::function<void()> onEnd) {
  Run(menu, Moving(AreaOf(menu), _duration, _from, _to, &_curve, std::move(onEnd)));
}
void Move::SetToFrom(Menu& menu) {
  Stop(menu);
  // The fraction is measured against the rect's size at the moment of the call, unlike a running
  // move, which keeps its starting size.
  if (auto* r = AreaOf(menu)) r->SetAnchoredPosition(OfRect(r, _from));
}
void Move::SetToTo(Menu& menu) {
  Stop(menu);
  if (auto* r = AreaOf(menu)) r->SetAnchoredPosition(OfRect(r, _to));
}

// Works as Moving does, but its end values are absolute local scales and need no rect size.
engine::Routine Scale::Scaling(engine::Ref<engine::Transform> transform, float duration, engine::Vector3 from,
                               engine::Vector3 to, const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  const float start = Now();
  if (auto* tr = transform.get()) tr->SetLocalScale(from);
  while (Now() < start + duration) {
    const float t = Through(curve, (Now() - start) / duration);
    if (auto* tr = transform.get()) tr->SetLocalScale(engine::Vec::LerpUnclamped(from, to, t));
    co_await engine::NextFrame();
  }
  if (auto* tr = transform.get()) tr->SetLocalScale(to);
  if (onEnd) onEnd();
}

void Scale::Play(Menu& menu, std::function<void()> onEnd) {
  Run(menu, Scaling(engine::Ref<engine::Transform>(AreaOf(menu)), _duration, _from, _to, &_curve, std::move(onEnd)));
}
void Scale::SetToFrom(Menu& menu) {
  Stop(menu);
  if (auto* r = AreaOf(menu)) r->SetLocalScale(_from);
}
void Scale::SetToTo(Menu& menu) {
  Stop(menu);
  if (auto* r = AreaOf(menu)) r->SetLocalScale(_to);
}

engine::Routine Wait::Waiting(float duration, std::function<void()> onEnd) {
  // With a duration of zero or less nothing is awaited, and onEnd is called in the routine's first
  // run.
  if (duration > 0.f) co_await engine::WaitForSeconds(duration);
  if (onEnd) onEnd();
}

void Wait::Play(Menu& menu, std::function<void()> onEnd) { Run(menu, Waiting(duration, std::move(onEnd))); }
// A wait has no visual state, so both setters only cancel the pending routine and with it its
// onEnd.
void Wait::SetToFrom(Menu& menu) { Stop(menu); }
void Wait::SetToTo(Menu& menu) { Stop(menu); }

void Animator::Play(Menu& menu, std::function<void()> onEnd) {
  // The controller may sit on the menu's object or below it. When none is found the parameter is
  // skipped, but the wait still runs, so onEnd is not lost.
  if (auto* controller = menu.gameObject()->GetComponentInChildren<engine::Animator>()) {
    switch (parameterType) {
      case ParameterTypes::Float: controller->SetFloat(parameterName, parameterValueFloat); break;
      case ParameterTypes::Int: controller->SetInteger(parameterName, parameterValueInt); break;
      case ParameterTypes::Bool: controller->SetBool(parameterName, parameterValueBool); break;
      case ParameterTypes::Trigger: controller->SetTrigger(parameterName); break;
    }
  }
  // The animation's own length is not consulted: duration alone decides when onEnd is called.
  Wait::Play(menu, std::move(onEnd));
}

}  // namespace CorvalleTools::Menus
