/*
 * Plays and stops UI animations through a static registry that maps an element's object id to its
 * instance. A play stops what the element was running, has the setting build an instance,
 * registers it and starts it on the host; the end chain or the Stopped event takes the entry out
 * again. Entries whose element is gone are swept when the registry grows. Fades keep separate
 * records per canvas group, and a sequence starts each next step from the end callback of the one
 * before.
 */
#include "CorvalleTools/MenuManager/UiAnimation/AnimationService.h"

#include <algorithm>

#include "CorvalleTools/MenuManager/MenuManager.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"

namespace CorvalleTools::Menus {

GM_REGISTER(AnimationService, "CorvalleTools.Menus.UiAnimation.AnimationService") {}

namespace {

using PlayBack = AnimationSettings::AnimationPlayBackType;

constexpr const char* kNullElement = "Trying to animate a null RectTransform...";
constexpr const char* kNullSetting = "Trying to play a null AnimationSetting...";

// Index in the high half, generation in the low half: index 5 with generation 2 gives
// 0x0000000500000002. Objects that share an index but differ in generation therefore get different
// keys.
std::uint64_t IdKey(const engine::Object& o) { return (std::uint64_t{o.id().index} << 32) | o.id().generation; }

// An element already marked for destruction counts as gone, so Play refuses it and Stop leaves it
// alone.
bool Alive(const engine::Object* o) { return o && !o->IsDestroyRequested(); }

engine::ResetAtTeardown& Teardown() {
  static engine::ResetAtTeardown hook(&AnimationService::ResetForTeardown);
  return hook;
}

}  // namespace

AnimationService::Key AnimationService::KeyOf(const engine::RectTransform& element) { return IdKey(element); }

AnimationService* AnimationService::Instance() {
  if (AnimationService* live = _instance.get()) return live;
  Teardown().Arm();
  engine::GameObject* go = engine::GameObject::Create(INSTANCE_NAME);
  if (MenuManager* manager = MenuManager::RegisteredInstance()) {
    go->transform()->SetParent(manager->transform(), false);
    go->transform()->SetLocalPosition({0.f, 0.f, 0.f});
  }
  auto* service = go->AddComponent<AnimationService>();
  _instance = service;
  return service;
}

void AnimationService::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

// The pointer is compared, not dereferenced. A second call for the same instance finds no match,
// so the end chain and Stopped can both call this.
void AnimationService::Unregister(Key key, const AnimationInstance* instance) {
  auto it = _animationInstances.find(key);
  if (it != _animationInstances.end() && it->second.instance.get() == instance) _animationInstances.erase(it);
}

void AnimationService::SweepDead() {
  // An entry whose element is gone is dropped without Stopped, but its routine ends too:
  // a loop would otherwise run on with nothing left to find it by.
  std::vector<engine::RoutineHandle> orphans;
  std::erase_if(_animationInstances, [&](const auto& kv) {
    if (kv.second.element) return false;
    if (kv.second.instance) orphans.push_back(kv.second.instance->Routine());
    return true;
  });
  // The next sweep waits for the registry to double: 40 survivors put it at 80, 20 survivors at
  // the floor of 64.
  sweepAt_ = std::max<std::size_t>(64, _animationInstances.size() * 2);
  if (AnimationService* host = _instance.get())
    for (const engine::RoutineHandle& routine : orphans) host->StopRoutine(routine);
}

AnimationService::InstancePtr AnimationService::Play(engine::RectTransform* element, AnimationSettings* animationToPlay,
                                                     Callback endCallBack) {
  return Play(element, animationToPlay, 0.f, std::move(endCallBack));
}

AnimationService::InstancePtr AnimationService::Play(engine::RectTransform* element, AnimationSettings* animationToPlay,
                                                     float delay, Callback endCallBack) {
  if (!Alive(element)) {
    engine::Debug::LogWarning(kNullElement);
    return nullptr;
  }
  if (!animationToPlay) {
    engine::Debug::LogWarning(kNullSetting);
    return nullptr;
  }
  Teardown().Arm();
  const Key key = KeyOf(*element);
  Stop(element);
  if (_animationInstances.size() >= sweepAt_) SweepDead();
  AnimationService* host = Instance();
  InstancePtr instance = animationToPlay->InstanceFromSettings(*host, *element);
  // Registered before the start: if the run ends inside instance->Play, its chain finds an entry
  // to erase instead of leaving a finished instance behind.
  _animationInstances[key] = Entry{element, instance};
  const AnimationInstance* raw = instance.get();
  Callback chain;
  if (animationToPlay->_playBackType == PlayBack::PlayOnce) {
    // The entry goes before the caller's callback runs, so a callback that plays the same element
    // again, as a sequence step does, does not stop the instance that has just ended.
    chain = [key, raw, endCallBack = std::move(endCallBack)] {
      Unregister(key, raw);
      if (endCallBack) endCallBack();
    };
  } else {
    // Other play-back types keep their entry when the callback runs, since the animation goes on;
    // Stopped removes it.
    chain = std::move(endCallBack);
  }
  // Capturing the shared pointer here would make the instance hold itself through its own event
  // and keep it from being freed.
  instance->Stopped.Subscribe([key, raw] { Unregister(key, raw); });
  instance->Play(delay, std::move(chain));
  return instance;
}

void AnimationService::Stop(engine::RectTransform* element) {
  if (!Alive(element)) return;
  auto it = _animationInstances.find(KeyOf(*element));
  if (it == _animationInstances.end()) return;
  // This copy keeps the instance alive during its own Stop: a Stopped handler may erase the entry,
  // which also invalidates the iterator. The Unregister afterwards covers a stop that raised no
  // event and otherwise finds nothing.
  InstancePtr instance = it->second.instance;
  const AnimationInstance* raw = instance.get();
  if (instance) instance->Stop(false);
  Unregister(KeyOf(*element), raw);
}

void AnimationService::Stop(const InstancePtr& instance) {
  if (instance) Stop(instance->Rt());
}

void AnimationService::StopAllAnimations() {
  SweepDead();
  std::vector<engine::Ref<engine::RectTransform>> elements;
  elements.reserve(_animationInstances.size());
  // Elements are copied out because Stop erases from the map being walked. A Ref reads null if a
  // handler destroys its element meanwhile, and Stop ignores null.
  for (auto& [key, entry] : _animationInstances) elements.push_back(entry.element);
  for (auto& e : elements) Stop(e.get());
}

bool AnimationService::IsAnimated(const engine::RectTransform* element) { return Registered(element) != nullptr; }

AnimationService::InstancePtr AnimationService::Registered(const engine::RectTransform* element) {
  if (!element) return nullptr;
  auto it = _animationInstances.find(KeyOf(*element));
  return it == _animationInstances.end() ? nullptr : it->second.instance;
}

// Sweeping first keeps instances of vanished elements out of the result. A null setting gives an
// empty list.
std::vector<AnimationService::InstancePtr> AnimationService::InstancesPlayingSetting(const AnimationSettings* setting) {
  SweepDead();
  std::vector<InstancePtr> out;
  for (auto& [key, entry] : _animationInstances)
    if (entry.instance && setting && entry.instance->Settings() == setting) out.push_back(entry.instance);
  return out;
}

engine::RoutineHandle AnimationService::Play(engine::Routine routine) { return Instance()->StartRoutine(std::move(routine)); }

void AnimationService::Stop(const engine::RoutineHandle& routine) {
  if (AnimationService* host = _instance.get()) host->StopRoutine(routine);
}

// The action is a by-value parameter, so the coroutine frame owns it through the wait.
engine::Routine AnimationService::Acting(Callback action, float delay) {
  if (!action) co_return;
  co_await engine::WaitForSeconds(delay);
  action();
}

engine::RoutineHandle AnimationService::ActionIn(Callback action, float delay) {
  return Play(Acting(std::move(action), delay));
}

engine::Routine AnimationService::Fading(engine::Ref<engine::CanvasGroup> group, float from, float to, float duration,
                                         Callback onEnd) {
  const float start = engine::Time::time();
  if (engine::CanvasGroup* g = group.get()) g->alpha = from;
  while (engine::Time::time() < start + duration) {
    if (engine::CanvasGroup* g = group.get())
      g->alpha = engine::Mathf::Lerp(from, to, engine::Mathf::Clamp01((engine::Time::time() - start) / duration));
    co_await engine::NextFrame();
  }
  if (engine::CanvasGroup* g = group.get()) g->alpha = to;
  if (onEnd) onEnd();
}

void AnimationService::Fade(engine::CanvasGroup* group, float from, float to, float duration, Callback onEnd) {
  if (!group) return;
  PlayingCanvasGroup& record = _playingCanvasGroups[IdKey(*group)];
  record.group = group;
  // The previous fade is stopped first, or two routines would write the same alpha each frame.
  StopRoutine(record.fade);
  record.fade = StartRoutine(Fading(group, from, to, duration, std::move(onEnd)));
}

// Starts from INVISIBLE whatever the alpha is now: a group at 0.6 drops to 0 and then rises.
void AnimationService::FadeIn(engine::CanvasGroup* group, float duration, Callback onEnd) {
  Fade(group, INVISIBLE, VISIBLE, duration, std::move(onEnd));
}

void AnimationService::FadeOut(engine::CanvasGroup* group, float duration, Callback onEnd) {
  Fade(group, VISIBLE, INVISIBLE, duration, std::move(onEnd));
}

void AnimationService::ResetForTeardown() {
  _animationInstances.clear();
  sweepAt_ = 64;
  _instance = nullptr;
}

AnimationService::SequencePtr AnimationService::Play(engine::RectTransform* element,
                                                     const std::vector<AnimationSettings*>& animationsToPlay) {
  return Play(element, animationsToPlay, std::vector<Callback>{});
}

AnimationService::SequencePtr AnimationService::Play(engine::RectTransform* element,
                                                     const std::vector<AnimationSettings*>& animationsToPlay,
                                                     Callback endCallBack) {
  if (!Alive(element)) {
    engine::Debug::LogWarning(kNullElement);
    return nullptr;
  }
  return AnimationSequence::Start(*element, animationsToPlay, std::move(endCallBack));
}

AnimationService::SequencePtr AnimationService::Play(engine::RectTransform* element,
                                                     const std::vector<AnimationSettings*>& animationsToPlay,
                                                     const std::vector<Callback>& endCallBacks) {
  if (!Alive(element)) {
    engine::Debug::LogWarning(kNullElement);
    return nullptr;
  }
  return AnimationSequence::Start(*element, animationsToPlay, endCallBacks);
}

// --- sequences

AnimationSequence::AnimationSequence(engine::RectTransform& element, std::vector<AnimationSettings*> animationsToPlay,
                                     std::vector<Callback> endCallBacks)
    : _rt(&element), _endCallBacks(std::move(endCallBacks)) {
  _animationsToPlay.reserve(animationsToPlay.size());
  for (AnimationSettings* s : animationsToPlay) _animationsToPlay.emplace_back(s);
}

std::shared_ptr<AnimationSequence> AnimationSequence::Start(engine::RectTransform& element,
                                                            std::vector<AnimationSettings*> animationsToPlay,
                                                            std::vector<Callback> endCallBacks) {
  // Play calls shared_from_this, which needs an owning shared pointer, so the first step can start
  // only after make_shared and not in the constructor.
  auto sequence = std::make_shared<AnimationSequence>(element, std::move(animationsToPlay), std::move(endCallBacks));
  sequence->Play();
  return sequence;
}

std::shared_ptr<AnimationSequence> AnimationSequence::Start(engine::RectTransform& element,
                                                            std::vector<AnimationSettings*> animationsToPlay,
                                                            Callback endCallBack) {
  // One slot per step with the callback in the last: three settings give empty, empty, callback.
  // An empty list has no last slot to fill.
  std::vector<Callback> callbacks(animationsToPlay.size());
  if (!callbacks.empty()) callbacks.back() = std::move(endCallBack);
  return Start(element, std::move(animationsToPlay), std::move(callbacks));
}

// Starts one step and returns; the step's end calls this again. With two settings, index 0 plays
// and _currentIndex becomes 1, then index 1 plays and it becomes 2, and the third call finds 2 >=
// 2 and clears the list, which turns IsPlaying false.
void AnimationSequence::Play() {
  if (stopped_) return;
  const std::size_t index = static_cast<std::size_t>(_currentIndex);
  if (index >= _animationsToPlay.size()) {
    _animationsToPlay.clear();
    return;
  }
  Callback stepEnd = index < _endCallBacks.size() ? _endCallBacks[index] : Callback{};
  // The sequence lives while a step's chain holds it.
  std::shared_ptr<AnimationSequence> self = shared_from_this();
  // Advanced before the play, because a step that ends inside the call re-enters Play and must
  // find the next index.
  ++_currentIndex;
  // stepEnd runs before the next step starts, so a callback that calls Stop sets stopped_ and the
  // Play after it returns at once.
  AnimationService::Play(_rt.get(), _animationsToPlay[index].get(), [self, stepEnd = std::move(stepEnd)] {
    if (stepEnd) stepEnd();
    self->Play();
  });
}

void AnimationSequence::Stop() {
  // Set before the service call so that a chain run during the stop does not start the next step.
  stopped_ = true;
  if (_rt) AnimationService::Stop(_rt.get());
}

// --- operations on an element

AnimationService::InstancePtr AnimationExtends::PlayAnimation(engine::RectTransform* rt, AnimationSettings* setting,
                                                              Callback endCallBack) {
  return AnimationService::Play(rt, setting, std::move(endCallBack));
}

AnimationService::InstancePtr AnimationExtends::PlayAnimation(engine::RectTransform* rt, AnimationSettings* setting,
                                                              float delay, Callback endCallBack) {
  return AnimationService::Play(rt, setting, delay, std::move(endCallBack));
}

AnimationService::SequencePtr AnimationExtends::PlayAnimationSequence(engine::RectTransform* rt,
                                                                      const std::vector<AnimationSettings*>& settings) {
  return AnimationService::Play(rt, settings);
}

AnimationService::SequencePtr AnimationExtends::PlayAnimationSequence(engine::RectTransform* rt,
                                                                      const std::vector<AnimationSettings*>& settings,
                                                                      Callback endCallBack) {
  return AnimationService::Play(rt, settings, std::move(endCallBack));
}

AnimationService::SequencePtr AnimationExtends::PlayAnimationSequence(engine::RectTransform* rt,
                                                                      const std::vector<AnimationSettings*>& settings,
                                                                      const std::vector<Callback>& endCallBacks) {
  return AnimationService::Play(rt, settings, endCallBacks);
}

std::vector<AnimationService::InstancePtr> AnimationExtends::PlayAnimationDispatch(
    const std::vector<engine::RectTransform*>& rts, AnimationSettings* setting) {
  // out[i] belongs to rts[i]; a null or dying element leaves a null slot. An element listed twice
  // keeps the later play, as each play stops the one before it.
  std::vector<AnimationService::InstancePtr> out(rts.size());
  for (std::size_t i = 0; i < rts.size(); ++i) out[i] = AnimationService::Play(rts[i], setting);
  return out;
}

std::vector<AnimationService::InstancePtr> AnimationExtends::PlayAnimationDispatch(
    const std::vector<engine::RectTransform*>& rts, const std::vector<AnimationSettings*>& settings) {
  const std::size_t n = std::min(rts.size(), settings.size());
  std::vector<AnimationService::InstancePtr> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = AnimationService::Play(rts[i], settings[i]);
  return out;
}

}  // namespace CorvalleTools::Menus
