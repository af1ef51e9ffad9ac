/*
 * Runs an alpha track beside a position or scale track on a menu's body, each with its own delay
 * and duration. Play hands a coroutine to Run; it writes the start pose, samples both tracks once
 * a frame on unscaled time until the later one is over, then writes the exact end pose and calls
 * onEnd. SetToFrom and SetToTo stop the menu's transition first and write one pose directly. The
 * coroutines read the component's own property record through a pointer, so that record must
 * outlive them.
 */
#include "CorvalleTools/MenuManager/Transitions/TwoTrack.h"

#include <algorithm>

#include "CorvalleTools/MenuManager/Body.h"
#include "CorvalleTools/MenuManager/Menu.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

GM_REGISTER(MoveAndFade::MoveFadeProperties, "CorvalleTools.Menus.Transitions.MoveAndFade.MoveFadeProperties") {
  using P = MoveAndFade::MoveFadeProperties;
  t.Field("FromAlpha", &P::FromAlpha);
  t.Field("ToAlpha", &P::ToAlpha);
  t.Field("FadeDelay", &P::FadeDelay);
  t.Field("FadeDuration", &P::FadeDuration);
  t.Field("FadeCurve", &P::FadeCurve);
  t.Field("MoveDelay", &P::MoveDelay);
  t.Field("MoveDuration", &P::MoveDuration);
  t.Field("MoveCurve", &P::MoveCurve);
  t.Field("FromPosition", &P::FromPosition);
  t.Field("ToPosition", &P::ToPosition);
}
GM_REGISTER(MoveAndFade, "CorvalleTools.Menus.Transitions.MoveAndFade") {
  t.Field("_moveFadeProperties", &MoveAndFade::_moveFadeProperties);
}
GM_REGISTER(Pop::PopProperties, "CorvalleTools.Menus.Transitions.Pop.PopProperties") {
  using P = Pop::PopProperties;
  t.Field("FromAlpha", &P::FromAlpha);
  t.Field("ToAlpha", &P::ToAlpha);
  t.Field("FadeDelay", &P::FadeDelay);
  t.Field("FadeDuration", &P::FadeDuration);
  t.Field("FadeCurve", &P::FadeCurve);
  t.Field("ScaleDelay", &P::ScaleDelay);
  t.Field("ScaleDuration", &P::ScaleDuration);
  t.Field("ScaleCurve", &P::ScaleCurve);
  t.Field("FromScale", &P::FromScale);
  t.Field("ToScale", &P::ToScale);
}
GM_REGISTER(Pop, "CorvalleTools.Menus.Transitions.Pop") { t.Field("_popProperties", &Pop::_popProperties); }

// The tracks run side by side, so the longer one counts, not the sum: a fade of 0.1 + 0.25 and a
// move of 0 + 0.5 give 0.5 seconds.
float MoveAndFade::MoveFadeProperties::TotalDuration() const {
  return std::max(FadeDelay + FadeDuration, MoveDelay + MoveDuration);
}
float Pop::PopProperties::TotalDuration() const { return std::max(FadeDelay + FadeDuration, ScaleDelay + ScaleDuration); }

namespace {

float Now() { return engine::Time::unscaledTime(); }

// The alpha track's value at `now`, or none before its delay has passed.
bool AlphaAt(float now, float trackStart, float duration, float from, float to, const engine::AnimationCurve* curve,
             float& out) {
  // False leaves `out` untouched, and the caller then writes nothing, so the start value set
  // before the loop stays through the delay.
  if (now < trackStart) return false;
  // Testing the end before dividing also covers a duration of 0: `now` is then already at the end,
  // and the division is not reached.
  if (now >= trackStart + duration) out = to;
  else out = engine::Mathf::Lerp(from, to, Transition::Through(curve, (now - trackStart) / duration));
  return true;
}

// The second track's progress (unclamped) at `now`; 1 once its duration has passed.
bool ProgressAt(float now, float trackStart, float duration, const engine::AnimationCurve* curve, float& out) {
  if (now < trackStart) return false;
  // With a duration of 0.25, 0.1 seconds into the track the curve is read at 0.4.
  out = now >= trackStart + duration ? 1.f : Transition::Through(curve, (now - trackStart) / duration);
  return true;
}

// Does nothing when the body or its canvas group is gone, so callers need no check of their own.
void SetAlpha(Body* body, float a) {
  if (body && body->Group()) body->Group()->alpha = a;
}

}  // namespace

engine::Routine MoveAndFade::MoveAndFading(engine::Ref<Body> body, const MoveFadeProperties* p,
                                           std::function<void()> onEnd) {
  const float start = Now();
  const float fadeStart = start + p->FadeDelay, moveStart = start + p->MoveDelay;
  engine::RectTransform* area0 = body ? body->Area() : nullptr;
  // Both ends are worked out once, from the rect as it is at the start; a resize during the move
  // does not shift them.
  const engine::Vector2 from = OfRect(area0, p->FromPosition), to = OfRect(area0, p->ToPosition);
  // Written before the first wait, so a delayed track already shows its start value while the
  // other one runs.
  SetAlpha(body.get(), p->FromAlpha);
  if (body && body->Area()) body->Area()->SetAnchoredPosition(from);
  // The total is read again each frame through `p`. When it is 0 the loop is skipped and the end
  // pose follows at once.
  while (Now() < start + p->TotalDuration()) {
    const float now = Now();
    float a = 0.f, t = 0.f;
    if (AlphaAt(now, fadeStart, p->FadeDuration, p->FromAlpha, p->ToAlpha, &p->FadeCurve, a)) SetAlpha(body.get(), a);
    // The body is tested each frame because it may go during a wait. The time decides when the
    // exact end is used, since a curve can reach 1 early and come back. Before that the mix is
    // unclamped: from 0 to 100, a `t` of 1.1 gives 110.
    if (ProgressAt(now, moveStart, p->MoveDuration, &p->MoveCurve, t) && body && body->Area())
      body->Area()->SetAnchoredPosition(t >= 1.f && now >= moveStart + p->MoveDuration ? to
                                                                                       : engine::Vec::LerpUnclamped(from, to, t));
    co_await engine::NextFrame();
  }
  // The loop ends without sampling the last moment. With a total of 0.25 and frames at 0.24 and
  // 0.26, the last sample is the one at 0.24, and these lines close the gap.
  SetAlpha(body.get(), p->ToAlpha);
  if (body && body->Area()) body->Area()->SetAnchoredPosition(to);
  if (onEnd) onEnd();
}

void MoveAndFade::Play(Menu& menu, std::function<void()> onEnd) {
  // The routine gets the address of the live record, not a copy, so changes to alpha, delays,
  // durations or curves show while it plays.
  Run(menu, MoveAndFading(BodyOf(menu), &_moveFadeProperties, std::move(onEnd)));
}
void MoveAndFade::SetToFrom(Menu& menu) {
  // Stopped first, or a running play would write over this pose on its next frame.
  Stop(menu);
  if (auto* r = AreaOf(menu)) r->SetAnchoredPosition(OfRect(r, _moveFadeProperties.FromPosition));
  SetAlpha(BodyOf(menu), _moveFadeProperties.FromAlpha);
}
void MoveAndFade::SetToTo(Menu& menu) {
  Stop(menu);
  if (auto* r = AreaOf(menu)) r->SetAnchoredPosition(OfRect(r, _moveFadeProperties.ToPosition));
  SetAlpha(BodyOf(menu), _moveFadeProperties.ToAlpha);
}

// Same course as MoveAndFading, except that the scale ends are read through `p` every frame and so
// follow changes made while playing.
engine::Routine Pop::Poping(engine::Ref<Body> body, const PopProperties* p, std::function<void()> onEnd) {
  const float start = Now();
  const float fadeStart = start + p->FadeDelay, scaleStart = start + p->ScaleDelay;
  SetAlpha(body.get(), p->FromAlpha);
  if (body && body->Area()) body->Area()->SetLocalScale(p->FromScale);
  while (Now() < start + p->TotalDuration()) {
    const float now = Now();
    float a = 0.f, t = 0.f;
    if (AlphaAt(now, fadeStart, p->FadeDuration, p->FromAlpha, p->ToAlpha, &p->FadeCurve, a)) SetAlpha(body.get(), a);
    // Before the end a curve value above 1 takes the scale past ToScale; once the track's time is
    // up, ToScale itself is written.
    if (ProgressAt(now, scaleStart, p->ScaleDuration, &p->ScaleCurve, t) && body && body->Area())
      body->Area()->SetLocalScale(now >= scaleStart + p->ScaleDuration ? p->ToScale
                                                                       : engine::Vec::LerpUnclamped(p->FromScale, p->ToScale, t));
    co_await engine::NextFrame();
  }
  SetAlpha(body.get(), p->ToAlpha);
  if (body && body->Area()) body->Area()->SetLocalScale(p->ToScale);
  // Called last, so the callback finds the body in its end pose.
  if (onEnd) onEnd();
}

void Pop::Play(Menu& menu, std::function<void()> onEnd) { Run(menu, Poping(BodyOf(menu), &_popProperties, std::move(onEnd))); }
void Pop::SetToFrom(Menu& menu) {
  Stop(menu);
  if (auto* r = AreaOf(menu)) r->SetLocalScale(_popProperties.FromScale);
  SetAlpha(BodyOf(menu), _popProperties.FromAlpha);
}
void Pop::SetToTo(Menu& menu) {
  Stop(menu);
  if (auto* r = AreaOf(menu)) r->SetLocalScale(_popProperties.ToScale);
  SetAlpha(BodyOf(menu), _popProperties.ToAlpha);
}

}  // namespace CorvalleTools::Menus
