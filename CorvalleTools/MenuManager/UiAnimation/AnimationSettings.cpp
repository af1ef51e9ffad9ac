#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"

#include "CorvalleTools/MenuManager/Transition.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"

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

}  // namespace CorvalleTools::Menus
