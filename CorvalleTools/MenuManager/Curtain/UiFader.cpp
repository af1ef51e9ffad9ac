/*
 * Animates the curtain in two ways: UiFader changes a group's alpha, UiSizeAnimator the size of a
 * rectangle. In both, Close and Open stop the running routine and start a new one, which follows a
 * curve on unscaled time, calls onEnd and, after an opening, switches the object off. Because of
 * that switch-off, Close activates the object before it starts its routine.
 */
#include "CorvalleTools/MenuManager/Curtain/UiFader.h"

#include "CorvalleTools/MenuManager/Transition.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

GM_REGISTER(UiFader, "CorvalleTools.Menus.UiFader") {
  t.Field("_background", &UiFader::_background);
  t.Field("_closeDuration", &UiFader::_closeDuration);
  t.Field("_openDuration", &UiFader::_openDuration);
}

GM_REGISTER(UiSizeAnimator, "CorvalleTools.Menus.UiSizeAnimator") {
  t.Field("_background", &UiSizeAnimator::_background);
  t.Field("_spriteImage", &UiSizeAnimator::_spriteImage);
  t.Field("_fullSize", &UiSizeAnimator::_fullSize);
  t.Field("_closeDuration", &UiSizeAnimator::_closeDuration);
  t.Field("_openDuration", &UiSizeAnimator::_openDuration);
}

engine::CanvasGroup* UiFader::Group() {
  if (!group_) group_ = gameObject()->GetComponent<engine::CanvasGroup>();
  return group_.get();
}

engine::Routine UiFader::Fading(bool closing, const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  const float start = engine::Time::unscaledTime();
  const float duration = closing ? _closeDuration : _openDuration;
  // The written value runs from 0 to 1 in both directions and is mirrored for opening. When an
  // opening curve gives 0.25, the alpha is 0.75.
  auto write = [this, closing](float v) {
    if (engine::CanvasGroup* g = Group()) g->alpha = closing ? v : 1.f - v;
  };
  // A fade begins at its full start value, not at the current alpha, even if it interrupts another
  // fade.
  write(0.f);
  // The duration is tested before the division, so zero or less skips the loop and goes straight
  // to the end value. With 0.5 s, a frame 0.125 s after the start gets t = 0.25.
  for (float t = 0.f; duration > 0.f && (t = (engine::Time::unscaledTime() - start) / duration) < 1.f;) {
    // The clamp keeps a curve that overshoots within the alpha range.
    write(engine::Mathf::Clamp01(Transition::Through(curve, t)));
    co_await engine::NextFrame();
  }
  // The loop stops without writing t = 1, so the exact end value is set here, whatever the curve
  // ends on.
  write(1.f);
  if (onEnd) onEnd();
  // Comes last because a routine needs an active object; onEnd has to run before it.
  if (!closing) gameObject()->SetActive(false);
}

void UiFader::Close(const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  StopRoutine(fader_);
  fader_ = StartRoutine(Fading(true, curve, std::move(onEnd)));
}

void UiFader::Open(const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  StopRoutine(fader_);
  // Also true when only a parent is inactive. No routine can run then, so onEnd is called before
  // Open returns.
  if (!gameObject()->activeInHierarchy()) {
    // Nothing to fade out from: open at once.
    if (engine::CanvasGroup* g = Group()) g->alpha = 0.f;
    if (onEnd) onEnd();
    gameObject()->SetActive(false);
    return;
  }
  fader_ = StartRoutine(Fading(false, curve, std::move(onEnd)));
}

void UiFader::CloseInstantly() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // A fade left running would overwrite the alpha set below.
  StopRoutine(fader_);
  if (engine::CanvasGroup* g = Group()) g->alpha = 1.f;
}

void UiFader::Setup(engine::Color color, float closeDuration, float openDuration) {
  if (_background) _background->SetColor(color);
  // A fade reads its duration once at its start, so one already running keeps the old value.
  _closeDuration = closeDuration;
  _openDuration = openDuration;
}

engine::RectTransform* UiSizeAnimator::Rect() { return dynamic_cast<engine::RectTransform*>(transform()); }

// The size belongs to the hole, so closing shrinks it from _fullSize to zero and opening grows it
// back.
engine::Routine UiSizeAnimator::Sizing(bool closing, const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  const float start = engine::Time::unscaledTime();
  const float duration = closing ? _closeDuration : _openDuration;
  auto write = [this](engine::Vector2 v) {
    if (engine::RectTransform* r = Rect()) r->SetSizeDelta(v);
  };
  write(closing ? _fullSize : engine::Vector2{0.f, 0.f});
  for (float t = 0.f; duration > 0.f && (t = (engine::Time::unscaledTime() - start) / duration) < 1.f;) {
    const float v = Transition::Through(curve, t);
    // With a full width of 2000 and a curve value of 0.25, closing gives 1500 and opening 500. The
    // value is not clamped here, so an overshooting curve carries over into the size.
    write(_fullSize * (closing ? 1.f - v : v));
    co_await engine::NextFrame();
  }
  // Shuts the hole completely, since the loop stops short of t = 1. Opening has no such last
  // write, as its object is switched off right after onEnd.
  if (closing) write({0.f, 0.f});
  if (onEnd) onEnd();
  if (!closing) gameObject()->SetActive(false);
}

void UiSizeAnimator::Close(const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  StopRoutine(player_);
  player_ = StartRoutine(Sizing(true, curve, std::move(onEnd)));
}

void UiSizeAnimator::Open(const engine::AnimationCurve* curve, std::function<void()> onEnd) {
  StopRoutine(player_);
  // Only reports the end. The size can stay as it is, because the next run writes its own start
  // size first.
  if (!gameObject()->activeInHierarchy()) {
    if (onEnd) onEnd();
    return;
  }
  player_ = StartRoutine(Sizing(false, curve, std::move(onEnd)));
}

void UiSizeAnimator::CloseInstantly() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  StopRoutine(player_);
  // Zero size means no hole, so the colour covers everything.
  if (engine::RectTransform* r = Rect()) r->SetSizeDelta({0.f, 0.f});
}

void UiSizeAnimator::Setup(engine::Ref<engine::Sprite> sprite, engine::Color color, float closeDuration,
                           float openDuration) {
  // Unassigned images are skipped, while the durations below are taken in any case.
  if (_spriteImage) _spriteImage->sprite = sprite;
  if (_background) _background->SetColor(color);
  _closeDuration = closeDuration;
  _openDuration = openDuration;
}

}  // namespace CorvalleTools::Menus
