/*
 * Drives a graphic's colour from one routine at a time, held in _player and either looping or
 * running once. The routines raise isPlaying_, the play methods read it to refuse or replace a
 * running one, and Stop clears it and restores the colour.
 */
#include "motion/Effects/ColorLoop.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace QxTools {

GM_REGISTER(ColorLoop, "QxTools.ColorLoop") {
  t.Field("_graphic", &ColorLoop::_graphic);
  t.Field("_duration", &ColorLoop::_duration);
  t.Field("_shift", &ColorLoop::_shift);
  t.Field("_gradient", &ColorLoop::_gradient);
  t.Field("_playOnEnable", &ColorLoop::_playOnEnable);
  t.Field("_interrupt", &ColorLoop::_interrupt);
}

void ColorLoop::SetColor(engine::Color c) {
  if (engine::Graphic* g = _graphic.get()) g->SetColor(c);
}

void ColorLoop::Awake() {
  // Taken before any play, so a replay that interrupts another cannot mistake a gradient colour
  // for the original.
  if (engine::Graphic* g = _graphic.get()) _originalColor = g->color();
}

void ColorLoop::OnEnable() {
  if (_playOnEnable) PlayLoop();
}

void ColorLoop::OnDisable() {
  // Without this check, disabling an idle component would overwrite a colour set by other code.
  if (isPlaying_) Stop();
}

void ColorLoop::PlayLoop() {
  if (isPlaying_ && !_interrupt) return;
  StopRoutine(_player);
  _player = StartRoutine(Looping());
}

void ColorLoop::PlayOnce() {
  if (isPlaying_ && !_interrupt) return;
  StopRoutine(_player);
  _player = StartRoutine(PlayingOnce());
}

void ColorLoop::Stop() {
  StopRoutine(_player);
  // A stopped routine does not reach its own last lines, so the flag is cleared here.
  isPlaying_ = false;
  SetColor(_originalColor);
}

engine::Routine ColorLoop::Looping() {
  isPlaying_ = true;
  co_await engine::WaitForSeconds(_shift);
  if (!isPlaying_) co_return;
  float start = engine::Time::time();
  SetColor(_gradient.Evaluate(0.f));
  for (;;) {
    bool waited = false;
    // With a duration of 2 s, 0.5 s in shows the gradient at 0.25. The test fails at once for a
    // duration of 0, which avoids the division.
    for (float now = engine::Time::time(); now < start + _duration; now = engine::Time::time()) {
      SetColor(_gradient.Evaluate((now - start) / _duration));
      co_await engine::NextFrame{};
      waited = true;
    }
    SetColor(_gradient.Evaluate(1.f));
    if (!isPlaying_) co_return;
    // A pass that took no time (no positive duration) still yields before the next one.
    if (!waited) co_await engine::NextFrame{};
    // Each pass starts from the current time, so a late frame's overshoot is not carried into the
    // next pass.
    start = engine::Time::time();
    SetColor(_gradient.Evaluate(0.f));
  }
}

engine::Routine ColorLoop::PlayingOnce() {
  isPlaying_ = true;
  co_await engine::WaitForSeconds(_shift);
  const float start = engine::Time::time();
  SetColor(_gradient.Evaluate(0.f));
  for (float now = engine::Time::time(); now < start + _duration; now = engine::Time::time()) {
    SetColor(_gradient.Evaluate((now - start) / _duration));
    co_await engine::NextFrame{};
  }
  // A single run ends on the original colour, not on the gradient's last one.
  SetColor(_originalColor);
  isPlaying_ = false;
}

}  // namespace QxTools
