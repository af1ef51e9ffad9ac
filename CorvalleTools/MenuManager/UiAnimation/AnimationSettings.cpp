/*
 * Describes an animation as timing, a curve and a list of modules, and turns it into motion.
 * InstanceFromSettings lets each module add itself to a new instance; the AnimationDefinition
 * coroutine then feeds the modules a curved ratio every frame through UpdateCallback. The Play
 * methods go through AnimationService, which keeps one registered instance per element.
 */
#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"

#include "CorvalleTools/MenuManager/Transition.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

GM_REGISTER(AnimationModule, "CorvalleTools.Menus.UiAnimation.AnimationModule") {}

GM_REGISTER(AnimationSettings, "CorvalleTools.Menus.UiAnimation.AnimationSettings") {
  t.Field("_duration", &AnimationSettings::_duration);
  t.Field("_delay", &AnimationSettings::_delay);
  t.Field("_curve", &AnimationSettings::_curve);
  t.Field("_playBackType", &AnimationSettings::_playBackType);
  t.Field("_delayBeforeFirstIteration", &AnimationSettings::_delayBeforeFirstIteration);
  t.Field("_modules", &AnimationSettings::_modules);
}

std::shared_ptr<AnimationInstance> AnimationSettings::InstanceFromSettings(engine::Behaviour& caster,
                                                                           engine::RectTransform& rt) {
  auto instance = std::make_shared<AnimationInstance>(caster, rt, *this);
  // Module references that no longer resolve are skipped, here and in the other loops over the
  // list.
  for (auto& ref : _modules)
    if (AnimationModule* m = ref.get()) m->AddToInstance(*instance);
  return instance;
}

void AnimationSettings::UpdateCallback(AnimationInstance& instance, float ratio) {
  for (auto& ref : _modules)
    if (AnimationModule* m = ref.get()) m->UpdateCallback(instance, ratio);
}

void AnimationSettings::RestoreToInitialState(AnimationInstance& instance) {
  for (auto& ref : _modules)
    if (AnimationModule* m = ref.get()) m->RestoreToInitialState(instance);
}

float AnimationSettings::ValueFromCurve(float ratio) const { return Transition::Through(&_curve, ratio); }

void AnimationSettings::AddModule(AnimationModule* module) { _modules.emplace_back(module); }

std::shared_ptr<AnimationInstance> AnimationSettings::Play(engine::RectTransform* rt, float overrideDelay,
                                                           std::function<void()> onEnd) {
  return AnimationService::Play(rt, this, overrideDelay, std::move(onEnd));
}

std::shared_ptr<AnimationInstance> AnimationSettings::Play(engine::RectTransform* rt, std::function<void()> onEnd) {
  return AnimationService::Play(rt, this, std::move(onEnd));
}

engine::Routine AnimationSettings::AnimationDefinition(engine::Ref<engine::Behaviour> caster,
                                                       engine::Ref<engine::RectTransform> rt,
                                                       std::shared_ptr<AnimationInstance> instance,
                                                       std::function<void()> endCallback, bool reversed) {
  return AnimationDefinition(std::move(caster), std::move(rt), std::move(instance), _delay, std::move(endCallback), reversed);
}

engine::Routine AnimationSettings::AnimationDefinition(engine::Ref<engine::Behaviour> caster,
                                                       engine::Ref<engine::RectTransform> rt,
                                                       std::shared_ptr<AnimationInstance> instance, float delay,
                                                       std::function<void()> endCallback, bool reversed) {
  engine::Ref<AnimationSettings> self(this);
  if (!rt || !caster || !instance) co_return;
  // Reversal happens before the curve: at t 0.25 a reversed pass reads the curve at 0.75, so it
  // retraces the same motion backwards.
  auto pose = [&](float t) {
    if (AnimationSettings* s = self.get()) s->UpdateCallback(*instance, s->ValueFromCurve(reversed ? 1.f - t : t));
  };
  if (delay > 0.f) {
    // Holds the first pose during the wait; with the flag set the element keeps its current pose
    // until the delay is over.
    if (!_delayBeforeFirstIteration) pose(0.f);
    co_await engine::WaitForSecondsRealtime(delay);
  }
  // self is tested before _duration, which is read through this and must not be touched once the
  // settings are gone. With _duration 0.5 and frames of 0.2 s the poses are 0, 0.4 and 0.8, then
  // the loop ends. A duration of 0 skips it, so nothing divides by zero.
  for (float timer = 0.f; self && timer < _duration;) {
    // An element destroyed by this point ends the routine without endCallback.
    if (!rt) co_return;
    pose(timer / _duration);
    timer += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  // The loop stops short of 1, so the exact end pose is set here.
  if (rt) pose(1.f);
  if (endCallback) endCallback();
}

}  // namespace CorvalleTools::Menus
