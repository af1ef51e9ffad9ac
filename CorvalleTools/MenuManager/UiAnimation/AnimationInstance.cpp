#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"

namespace CorvalleTools::Menus {

using PlayBack = AnimationSettings::AnimationPlayBackType;

AnimationInstance::AnimationInitialState::AnimationInitialState(const engine::RectTransform& rt)
    : _anchoredPosition(rt.anchoredPosition()),
      _localPosition(rt.localPosition()),
      _localScale(rt.localScale()),
      _localRotation(rt.localRotation()) {}

bool AnimationInstance::AnimationInitialState::TryAddValue(std::string_view key, std::any value) {
  if (_otherValues.find(key) != _otherValues.end()) return false;
  _otherValues.emplace(std::string(key), std::move(value));
  return true;
}

AnimationInstance::AnimationInstance(engine::Behaviour& caster, engine::RectTransform& rt, AnimationSettings& animation)
    : _rt(&rt), _settings(&animation), _initialState(rt), _caster(&caster) {}

void AnimationInstance::Pose(float t, bool reversed) {
  if (AnimationSettings* s = _settings.get()) s->UpdateCallback(*this, s->ValueFromCurve(reversed ? 1.f - t : t));
}

AnimationInstance& AnimationInstance::Play(float delay, std::function<void()> endCallBack) {
  AnimationSettings* s = _settings.get();
  engine::Behaviour* caster = _caster.get();
  if (s && s->_playBackType == PlayBack::PingPong) _reversed = !_reversed;
  const std::uint32_t run = ++run_;
  if (caster && routine_.IsRunning()) caster->StopRoutine(routine_);
  routine_ = {};
  if (!s || !caster || !_rt) return *this;
  const engine::RoutineHandle h = caster->StartRoutine(Passes(shared_from_this(), run, delay, std::move(endCallBack)));
  if (run_ == run && h.IsRunning()) routine_ = h;
  return *this;
}

AnimationInstance& AnimationInstance::Stop(bool restoreInitialState) {
  // Stopping the routine drops the reference it holds on this instance.
  const std::shared_ptr<AnimationInstance> keep = shared_from_this();
  ++run_;
  if (engine::Behaviour* caster = _caster.get(); caster && routine_.IsRunning()) caster->StopRoutine(routine_);
  routine_ = {};
  if (AnimationSettings* s = _settings.get(); s && _rt) {
    if (restoreInitialState) s->RestoreToInitialState(*this);
    else s->UpdateCallback(*this, s->ValueFromCurve(1.f));
  }
  Stopped.Raise();
  return *this;
}

namespace {

// Unscaled time, as the scheduler counts it, `seconds` from now; far delays stay in range.
engine::Ticks RealTimeIn(float seconds) {
  return engine::Engine::Get().clock().unscaledTime + engine::SecondsToTicks(std::min(static_cast<double>(seconds), 1e9));
}

}  // namespace

// Every pass of one Play in one routine: a loop or ping-pong goes on in place, so a
// repeating animation costs no new routine per pass. Nothing read through a handle is kept
// across a wait: the settings, the element or the caster may be gone when it resumes.
engine::Routine AnimationInstance::Passes(std::shared_ptr<AnimationInstance> self, std::uint32_t run, float delay,
                                          std::function<void()> endCallBack) {
  AnimationInstance& me = *self;
  // A loop's end callback, called once the next pass has begun.
  std::function<void()> pending;
  auto current = [&] { return me.run_ == run; };
  auto raisePending = [&] {
    if (!pending) return;
    std::function<void()> cb = std::move(pending);
    pending = nullptr;
    cb();
  };
  auto alive = [&] { return me._settings && me._rt && me._caster; };
  for (bool first = true;; first = false) {
    if (!alive()) co_return;
    const bool reversed = me._reversed;
    const float wait = first && delay > 0.f ? delay : me._settings->_delay;
    bool waited = false;
    if (wait > 0.f) {
      if (!me._settings->_delayBeforeFirstIteration) me.Pose(0.f, reversed);
      raisePending();
      if (!current()) co_return;
      // Unscaled seconds and at least one frame, as any timed wait, but ending early when
      // the element or the settings go: such a loop does not linger for its whole delay.
      const engine::Clock& clock = engine::Engine::Get().clock();
      const engine::Ticks until = RealTimeIn(wait);
      const auto frame = clock.frameCount;
      const std::weak_ptr<AnimationInstance> weak = self;
      // A named awaitable: the predicate owns a weak pointer (see engine::WaitUntil).
      engine::WaitUntil delayOver([&clock, weak, until, frame] {
        if (clock.frameCount <= frame) return false;
        const std::shared_ptr<AnimationInstance> instance = weak.lock();
        return !instance || !instance->_rt || !instance->_settings || !instance->_caster || clock.unscaledTime >= until;
      });
      co_await delayOver;
      waited = true;
      if (!alive()) co_return;
    }
    for (float timer = 0.f;;) {
      if (!alive()) co_return;
      const float duration = me._settings->_duration;
      if (!(timer < duration)) break;
      me.Pose(timer / duration, reversed);
      raisePending();
      if (!current()) co_return;
      timer += engine::Time::unscaledDeltaTime();
      co_await engine::NextFrame();
      waited = true;
    }
    const PlayBack type = me._settings->_playBackType;
    me.Pose(1.f, reversed);
    switch (type) {
      case PlayBack::PlayOnce:
        me.routine_ = {};
        if (endCallBack) endCallBack();
        co_return;
      case PlayBack::Loop: break;
      case PlayBack::PingPong: me._reversed = !me._reversed; break;
      default:
        if (endCallBack) endCallBack();
        co_return;
    }
    if (first) pending = std::move(endCallBack);
    if (!waited) {
      // A pass that took no time: repeating it in this frame would never end the frame.
      raisePending();
      if (!current()) co_return;
      co_await engine::NextFrame();
    }
  }
}

}  // namespace CorvalleTools::Menus
