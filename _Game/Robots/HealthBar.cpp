/*
 * Shows one unit's health as a fill that glides from _currentValue to _targetValue. Setup snaps
 * both to the starting share, Refresh sets a new target and starts the glide, and LateUpdate keeps
 * the bar above its unit. Showing and hiding share the _fader handle, so a new request stops the
 * fade before it. A finished fade-out switches the object off, and OnDisable then completes a
 * glide that was cut short.
 */
#include "_Game/Robots/HealthBar.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "motion/QxTools/Fade.h"

namespace Gravelmarch {

GM_REGISTER(HealthBar, "Gravelmarch.HealthBar") {
  t.Field("_canvasGroup", &HealthBar::_canvasGroup);
  t.Field("_fillImage", &HealthBar::_fillImage);
  t.Field("_refreshTime", &HealthBar::_refreshTime);
  t.Field("_decrementImage", &HealthBar::_decrementImage);
  t.Field("_incrementImage", &HealthBar::_incrementImage);
  t.Field("_hideIfZero", &HealthBar::_hideIfZero);
}

void HealthBar::Setup(engine::Transform* follow, float heightOffset, float current, int level) {
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0.f;
  _follow = follow;
  _heightOffset = heightOffset;
  _currentValue = _targetValue = current;
  SetFills(current, true, true);
  _levelText = std::to_string(level);
  Refreshed.Raise(_currentValue);
}

void HealthBar::SetFills(float value, bool decrement, bool increment) {
  if (engine::Image* fill = _fillImage.get()) fill->SetFillAmount(value);
  if (engine::Image* dec = _decrementImage.get(); dec && decrement) dec->SetFillAmount(value);
  if (engine::Image* inc = _incrementImage.get(); inc && increment) inc->SetFillAmount(value);
}

void HealthBar::Refresh(float value) {
  // An inactive object cannot run the glide, so both values jump to the new one.
  if (!gameObject()->activeInHierarchy()) {
    _currentValue = _targetValue = value;
    return;
  }
  // The bar already stands at this value or is gliding to it, so the glide is not restarted.
  if (value == _targetValue) return;
  _targetValue = value;
  // On a loss this image drops at once while the main fill glides down: from 1.0 to 0.6 it shows
  // 0.6 straight away.
  if (engine::Image* dec = _decrementImage.get(); dec && _currentValue > _targetValue) dec->SetFillAmount(_targetValue);
  if (engine::Image* inc = _incrementImage.get()) {
    // On a gain this image jumps ahead and the main fill climbs after it: from 0.4 to 0.7 it shows
    // 0.7 at once. It is switched off for a loss.
    inc->SetFillAmount(_targetValue);
    inc->SetEnabled(_currentValue < _targetValue);
  }
  // At zero the bar fades away and no new glide is started.
  if (_hideIfZero && _targetValue <= 0.f) {
    Hide();
    return;
  }
  // A new glide replaces the old one and begins at the fill reached so far, so the bar does not
  // jump.
  StopRoutine(_refresher);
  _refresher = StartRoutine(Refreshing());
}

engine::Routine HealthBar::Refreshing() {
  _isRefreshing = true;
  const double startTime = engine::Time::time();
  const float start = _currentValue;
  const bool increasing = _currentValue < _targetValue;
  // A refresh time of zero skips the loop, which also avoids the division by it.
  while (engine::Time::time() < startTime + _refreshTime) {
    const float t = static_cast<float>((engine::Time::time() - startTime) / _refreshTime);
    // Half way, 0.05 s into 0.1 s, a glide from 1.0 to 0.6 stands at 0.8.
    _currentValue = engine::Mathf::Lerp(start, _targetValue, t);
    if (engine::Image* fill = _fillImage.get()) fill->SetFillAmount(_currentValue);
    if (engine::Image* dec = _decrementImage.get(); dec && increasing) dec->SetFillAmount(_currentValue);
    Refreshed.Raise(_currentValue);
    co_await engine::NextFrame{};
  }
  // The last frame of the loop falls short of the target, so the exact value is set and reported
  // here.
  _currentValue = _targetValue;
  SetFills(_targetValue, true, true);
  Refreshed.Raise(_currentValue);
  _isRefreshing = false;
}

void HealthBar::Show() {
  // The object has to be active before a routine can be started on it.
  gameObject()->SetActive(true);
  _isShowing = true;
  // A fade-out still under way would end in EndHiding and switch the bar off again.
  StopRoutine(_fader);
  if (engine::CanvasGroup* group = _canvasGroup.get()) _fader = StartRoutine(QxTools::Fade::In(group, FADE_DURATION));
}

void HealthBar::Hide() {
  if (!_isShowing) return;
  StopRoutine(_fader);
  StartFadeOut();
}

void HealthBar::HideWhenRefreshed() {
  if (!_isShowing) return;
  StopRoutine(_fader);
  // While a glide runs the fade waits for it, so the last change of the fill can still be seen.
  if (_isRefreshing) _fader = StartRoutine(WaitingRefreshToHide());
  else StartFadeOut();
}

void HealthBar::ResetState() {
  StopRoutine(_refresher);
  StopRoutine(_fader);
  _refresher = {};
  _fader = {};
  _isShowing = false;
  _isRefreshing = false;
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->alpha = 0.f;
  // The flags are cleared before the object goes inactive, so OnDisable finds no glide to finish
  // and reports no value.
  gameObject()->SetActive(false);
}

void HealthBar::StartFadeOut() {
  engine::CanvasGroup* group = _canvasGroup.get();
  // With no canvas group there is nothing to fade, and the bar is hidden at once.
  if (!group) {
    EndHiding();
    return;
  }
  // The callback holds a reference it can check, since the bar may be gone when the fade ends.
  engine::Ref<HealthBar> self(this);
  _fader = StartRoutine(QxTools::Fade::Out(group, FADE_DURATION, std::nullopt, [self] {
    if (HealthBar* bar = self.get()) bar->EndHiding();
  }));
}

engine::Routine HealthBar::WaitingRefreshToHide() {
  co_await engine::WaitWhile([this] { return _isRefreshing; });
  engine::Ref<HealthBar> self(this);
  if (engine::CanvasGroup* group = _canvasGroup.get()) {
    co_await QxTools::Fade::Out(group, FADE_DURATION, std::nullopt, [self] {
      if (HealthBar* bar = self.get()) bar->EndHiding();
    });
  } else {
    EndHiding();
  }
}

void HealthBar::EndHiding() {
  _isShowing = false;
  gameObject()->SetActive(false);
}

// The glide stops with the object: it ends at its target here, so that no later hide
// waits for it.
void HealthBar::OnDisable() {
  if (!_isRefreshing) return;
  _isRefreshing = false;
  _refresher = {};
  _currentValue = _targetValue;
  SetFills(_targetValue, true, true);
  Refreshed.Raise(_currentValue);
}

void HealthBar::LateUpdate() {
  engine::Transform* follow = _follow.get();
  if (!_isShowing || !follow) return;
  if (!_camera) _camera = engine::Camera::main();
  engine::Transform* t = transform();
  t->SetPosition(follow->position() + engine::Vec::Up() * _heightOffset);
  // The bar takes the camera's direction instead of turning towards its position, so bars across
  // the screen stay parallel.
  if (engine::Camera* cam = _camera.get()) t->SetRotation(engine::Quat::LookRotation(cam->transform()->forward()));
}

}  // namespace Gravelmarch
