#include "CorvalleTools/MenuManager/Feedback/UiTutorialHand.h"

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

GM_REGISTER(UiTutorialHand, "CorvalleTools.Menus.UiTutorialHand") {
  t.Field("_animator", &UiTutorialHand::_animator);
  t.Field("_moveCurve", &UiTutorialHand::_moveCurve);
}

void UiTutorialHand::SetAlpha(float alpha) {
  if (engine::CanvasGroup* group = Group()) group->alpha = alpha;
}

void UiTutorialHand::Anchor() {
  if (engine::RectTransform* rt = Rect()) {
    rt->SetAnchorMin({0.f, 0.f});
    rt->SetAnchorMax({0.f, 0.f});
  }
}

engine::Vector2 UiTutorialHand::Position() {
  engine::RectTransform* rt = Rect();
  return rt ? rt->anchoredPosition() : engine::Vector2{0.f, 0.f};
}

void UiTutorialHand::ShowInstantly() {
  AnimationService::Stop(showHide_);
  IsShowing = true;
  SetAlpha(1.f);
  gameObject()->SetActive(true);
  Appeared.Raise();
}

void UiTutorialHand::Show(Callback onEnd) {
  if (IsShowing) return;
  AnimationService::Stop(showHide_);
  showHide_ = AnimationService::Play(Showing(std::move(onEnd)));
}

void UiTutorialHand::HideInstantly() {
  AnimationService::Stop(showHide_);
  StopLoopTap();
  IsShowing = false;
  SetAlpha(0.f);
  gameObject()->SetActive(false);
  Vanished.Raise();
}

void UiTutorialHand::Hide(Callback onEnd) {
  if (!IsShowing) return;
  AnimationService::Stop(showHide_);
  showHide_ = AnimationService::Play(Hiding(std::move(onEnd)));
}

engine::Routine UiTutorialHand::Showing(Callback onEnd) {
  engine::Ref<UiTutorialHand> self(this);
  IsShowing = true;
  gameObject()->SetActive(true);
  Appeared.Raise();
  for (float elapsed = 0.f; elapsed < FADE_DURATION; elapsed += engine::Time::unscaledDeltaTime()) {
    if (!self) co_return;
    SetAlpha(elapsed / FADE_DURATION);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  SetAlpha(1.f);
  if (onEnd) onEnd();
}

engine::Routine UiTutorialHand::Hiding(Callback onEnd) {
  engine::Ref<UiTutorialHand> self(this);
  StopLoopTap();
  IsShowing = false;
  for (float elapsed = 0.f; elapsed < FADE_DURATION; elapsed += engine::Time::unscaledDeltaTime()) {
    if (!self) co_return;
    SetAlpha(1.f - elapsed / FADE_DURATION);
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  SetAlpha(0.f);
  gameObject()->SetActive(false);
  if (onEnd) onEnd();
  if (self) Vanished.Raise();
}

void UiTutorialHand::ShowWhenHidden() {
  if (!IsShowing) Show();
}

void UiTutorialHand::ReleaseHold() {
  if (!IsHold) return;
  IsHold = false;
  if (engine::Animator* animator = _animator.get()) animator->SetBool(HOLD, false);
}

void UiTutorialHand::Hold(bool onOff) {
  StopLoopTap();
  ShowWhenHidden();
  if (onOff == IsHold) return;
  IsHold = onOff;
  if (engine::Animator* animator = _animator.get()) animator->SetBool(HOLD, onOff);
}

void UiTutorialHand::Tap() {
  StopLoopTap();
  Hold(false);
  ShowWhenHidden();
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(TAP);
}

void UiTutorialHand::LoopTap(float loopDelay, float initialDelay) {
  AnimationService::Stop(tapLoop_);
  tapLoop_ = AnimationService::Play(Tapping(loopDelay, initialDelay));
}

void UiTutorialHand::StopLoopTap() {
  AnimationService::Stop(tapLoop_);
  IsLoopingTap = false;
}

engine::Routine UiTutorialHand::Tapping(float loopDelay, float initialDelay) {
  engine::Ref<UiTutorialHand> self(this);
  IsLoopingTap = true;
  ReleaseHold();
  if (initialDelay > 0.f) co_await engine::WaitForSecondsRealtime(initialDelay);
  while (self && IsLoopingTap) {
    if (engine::Animator* animator = _animator.get()) animator->SetTrigger(TAP);
    co_await engine::WaitForSecondsRealtime(loopDelay);
  }
}

void UiTutorialHand::Swipe(float direction, float distance, float inTime, Callback onEnd) {
  AnimationService::Stop(swipe_);
  AnimationService::Stop(move_);
  swipe_ = AnimationService::Play(Swiping(direction, distance, inTime, std::move(onEnd)));
}

void UiTutorialHand::SwipeLeft(float distance, float inTime, Callback onEnd) { Swipe(-1.f, distance, inTime, std::move(onEnd)); }
void UiTutorialHand::SwipeRight(float distance, float inTime, Callback onEnd) { Swipe(1.f, distance, inTime, std::move(onEnd)); }

engine::Routine UiTutorialHand::Swiping(float direction, float distance, float inTime, Callback onEnd) {
  engine::Ref<UiTutorialHand> self(this);
  if (!IsShowing) co_await Showing();
  if (!self) co_return;
  const engine::Vector2 p = Position();
  co_await Moving(p + engine::Vector2(direction * distance, 0.f), inTime, {});
  if (!self) co_return;
  co_await Hiding();
  if (!self) co_return;
  Teleport(p);
  if (onEnd) onEnd();
}

void UiTutorialHand::Teleport(engine::Vector2 point) {
  Anchor();
  if (engine::RectTransform* rt = Rect()) rt->SetAnchoredPosition(point);
}

void UiTutorialHand::MoveTo(engine::Vector2 point, float inTime, Callback onEnd) {
  ShowWhenHidden();
  AnimationService::Stop(move_);
  Anchor();
  move_ = AnimationService::Play(Moving(point, inTime, std::move(onEnd)));
}

void UiTutorialHand::MoveFromTo(engine::Vector2 from, engine::Vector2 to, float inTime, Callback onEnd) {
  Teleport(from);
  MoveTo(to, inTime, std::move(onEnd));
}

engine::Routine UiTutorialHand::Moving(engine::Vector2 to, float inTime, Callback onEnd) {
  engine::Ref<UiTutorialHand> self(this);
  const engine::Vector2 start = Position();
  for (float elapsed = 0.f; elapsed < inTime; elapsed += engine::Time::unscaledDeltaTime()) {
    if (!self) co_return;
    Teleport(start + (to - start) * _moveCurve.Evaluate(elapsed / inTime));
    co_await engine::NextFrame();
  }
  if (!self) co_return;
  Teleport(to);
  if (onEnd) onEnd();
}

void UiTutorialHand::Follow(engine::RectTransform& follow, float speed) {
  AnimationService::Stop(move_);
  move_ = AnimationService::Play(Following(&follow, speed));
}

void UiTutorialHand::StopFollow() {
  if (!IsFollowing) return;
  AnimationService::Stop(move_);
  IsFollowing = false;
}

engine::Routine UiTutorialHand::Following(engine::Ref<engine::RectTransform> follow, float speed) {
  engine::Ref<UiTutorialHand> self(this);
  IsFollowing = true;
  engine::Vector2 velocity{0.f, 0.f};
  while (self && IsFollowing) {
    if (follow)
      Teleport(engine::Vec::SmoothDamp(Position(), follow->anchoredPosition(), velocity, DEFAULT_SMOOTH_TIME, speed,
                                       engine::Time::unscaledDeltaTime()));
    co_await engine::NextFrame();
  }
}

}  // namespace CorvalleTools::Menus
