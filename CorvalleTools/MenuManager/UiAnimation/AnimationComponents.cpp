/*
 * Starts and stops UI animations for components through AnimationService: one setting, a list in
 * order, or pairs of target and setting. The base class ties Play and Stop to enabling and
 * disabling, and the derived classes pass their elements, settings and end callbacks on. No
 * component keeps a handle to what it started, so Stop names only the element.
 */
#include "CorvalleTools/MenuManager/UiAnimation/AnimationComponents.h"

#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"
#include "engine/object/GameObject.h"

namespace CorvalleTools::Menus {

GM_REGISTER(AnimationComponent, "CorvalleTools.Menus.UiAnimation.AnimationComponent") {}

GM_REGISTER(AnimationPlayer, "CorvalleTools.Menus.UiAnimation.AnimationPlayer") {
  t.Field("AnimationToPlay", &AnimationPlayer::AnimationToPlay);
  t.Field("OverrideDelay", &AnimationPlayer::OverrideDelay);
  t.Field("Delay", &AnimationPlayer::Delay);
  t.Field("_endCallBack", &AnimationPlayer::_endCallBack);
  // The flag lives in the base class, which registers no fields, so each concrete component
  // registers it for itself.
  t.Field("PlayOnEnable", &AnimationPlayer::playOnEnable_);
}

GM_REGISTER(AnimationSequencePlayer, "CorvalleTools.Menus.UiAnimation.AnimationSequencePlayer") {
  t.Field("AnimationsToPlay", &AnimationSequencePlayer::AnimationsToPlay);
  t.Field("_endCallBack", &AnimationSequencePlayer::_endCallBack);
  t.Field("PlayOnEnable", &AnimationSequencePlayer::playOnEnable_);
}

GM_REGISTER(AnimationDispatcher::DispatchMember, "CorvalleTools.Menus.UiAnimation.AnimationDispatcher.DispatchMember") {
  using M = AnimationDispatcher::DispatchMember;
  t.Field("Target", &M::Target);
  t.Field("Setting", &M::Setting);
  t.Field("OverrideDelay", &M::OverrideDelay);
  t.Field("Delay", &M::Delay);
}

GM_REGISTER(AnimationDispatcher, "CorvalleTools.Menus.UiAnimation.AnimationDispatcher") {
  t.Field("Dispatch", &AnimationDispatcher::Dispatch);
  t.Field("PlayOnEnable", &AnimationDispatcher::playOnEnable_);
}

void AnimationComponent::OnEnable() {
  if (PlayOnEnable()) Play();
}

void AnimationComponent::OnDisable() {
  // With the flag off, an animation started by hand is not stopped when the component is disabled.
  if (PlayOnEnable()) Stop();
}

engine::RectTransform* AnimationComponent::OwnRect() {
  // The cast gives null when the transform is no RectTransform; the lookup is then tried again on
  // the next call.
  if (!_rt) _rt = dynamic_cast<engine::RectTransform*>(transform());
  return _rt.get();
}

// --- player

void AnimationPlayer::Play() {
  AnimationSettings* setting = AnimationToPlay.get();
  if (!setting) return;
  // The callback holds a Ref instead of `this`: if the component is gone when the animation ends,
  // no event is raised.
  engine::Ref<AnimationPlayer> self(this);
  auto onEnd = [self] {
    if (AnimationPlayer* p = self.get()) p->_endCallBack.Raise();
  };
  if (OverrideDelay) AnimationService::Play(OwnRect(), setting, Delay, onEnd);
  else AnimationService::Play(OwnRect(), setting, onEnd);
}

void AnimationPlayer::Play(AnimationSettings* newAnimation) {
  // The new setting stays in place, so later plays, including those on enable, use it too.
  AnimationToPlay = newAnimation;
  Play();
}

void AnimationPlayer::Stop() { AnimationService::Stop(OwnRect()); }

// --- sequence player

void AnimationSequencePlayer::Play() {
  // An empty list leaves whatever is playing alone and raises no end event.
  if (AnimationsToPlay.empty()) return;
  std::vector<AnimationSettings*> steps;
  steps.reserve(AnimationsToPlay.size());
  for (auto& s : AnimationsToPlay) steps.push_back(s.get());
  engine::Ref<AnimationSequencePlayer> self(this);
  AnimationService::Play(OwnRect(), steps, [self] {
    if (AnimationSequencePlayer* p = self.get()) p->_endCallBack.Raise();
  });
}

void AnimationSequencePlayer::Play(const std::vector<AnimationSettings*>& newAnimations) {
  AnimationsToPlay.assign(newAnimations.begin(), newAnimations.end());
  Play();
}

void AnimationSequencePlayer::Stop() { AnimationService::Stop(OwnRect()); }

// --- dispatcher

void AnimationDispatcher::DispatchMember::Play() const {
  engine::RectTransform* target = Target.get();
  AnimationSettings* setting = Setting.get();
  // A pair lacking its target or setting is skipped without calling its EndCallBack; the other
  // pairs still play.
  if (!target || !setting) return;
  if (OverrideDelay) AnimationService::Play(target, setting, Delay, EndCallBack);
  else AnimationService::Play(target, setting, EndCallBack);
}

void AnimationDispatcher::DispatchMember::Stop() const { AnimationService::Stop(Target.get()); }

void AnimationDispatcher::Play() {
  for (const DispatchMember& m : Dispatch) m.Play();
}

void AnimationDispatcher::Play(std::vector<DispatchMember> dispatch) {
  // Stop goes through the pairs held at that moment, so call it before passing a new list if the
  // earlier targets should stop.
  Dispatch = std::move(dispatch);
  Play();
}

void AnimationDispatcher::Stop() {
  for (const DispatchMember& m : Dispatch) m.Stop();
}

}  // namespace CorvalleTools::Menus
