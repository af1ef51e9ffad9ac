#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationInstance.h"
#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

class AnimationSequence;

// The one way UI animations are played and stopped: at most one running instance per
// element (a new play settles the old one first), all on one host object whose routines
// run on unscaled time. The host also runs other UI routines (flights, hand, literals).
class AnimationService : public engine::Behaviour {
  GM_OBJECT(AnimationService, engine::Behaviour)
 public:
  static constexpr const char* INSTANCE_NAME = "[Animation Service]";
  static constexpr float VISIBLE = 1.f;
  static constexpr float INVISIBLE = 0.f;

  using Callback = std::function<void()>;
  using InstancePtr = std::shared_ptr<AnimationInstance>;
  using SequencePtr = std::shared_ptr<AnimationSequence>;

  // The live host, created on first use: under the menu registry when there is one (it
  // then survives scene loads with it), a root object of the active scene otherwise.
  static AnimationService* Instance();
  // The live host, never creating one.
  static AnimationService* Existing() { return _instance.get(); }

  static InstancePtr Play(engine::RectTransform* element, AnimationSettings* animationToPlay, Callback endCallBack = {});
  // `delay` > 0 replaces the setting's own delay.
  static InstancePtr Play(engine::RectTransform* element, AnimationSettings* animationToPlay, float delay,
                          Callback endCallBack = {});
  static SequencePtr Play(engine::RectTransform* element, const std::vector<AnimationSettings*>& animationsToPlay);
  static SequencePtr Play(engine::RectTransform* element, const std::vector<AnimationSettings*>& animationsToPlay,
                          Callback endCallBack);
  static SequencePtr Play(engine::RectTransform* element, const std::vector<AnimationSettings*>& animationsToPlay,
                          const std::vector<Callback>& endCallBacks);

  // Leaves the element on its animation's end pose.
  static void Stop(engine::RectTransform* element);
  static void Stop(const InstancePtr& instance);
  static void StopAllAnimations();
  static bool IsAnimated(const engine::RectTransform* element);
  static InstancePtr Registered(const engine::RectTransform* element);
  static std::vector<InstancePtr> InstancesPlayingSetting(const AnimationSettings* setting);
  // Registered entries, dead ones included until the next sweep (tests, benchmarks).
  static std::size_t RegisteredCount() { return _animationInstances.size(); }

  // Any routine, on the host.
  static engine::RoutineHandle Play(engine::Routine routine);
  static void Stop(const engine::RoutineHandle& routine);
  // `action` after `delay` seconds of scaled game time.
  static engine::RoutineHandle ActionIn(Callback action, float delay);

  // A canvas group's alpha from INVISIBLE to VISIBLE (or back) over scaled game time.
  void FadeIn(engine::CanvasGroup* group, float duration, Callback onEnd = {});
  void FadeOut(engine::CanvasGroup* group, float duration, Callback onEnd = {});

  void OnDestroy() override;
  // Forgets the registry and the host (engine teardown).
  static void ResetForTeardown();

 private:
  struct Entry {
    engine::Ref<engine::RectTransform> element;
    InstancePtr instance;
  };
  struct PlayingCanvasGroup {
    engine::Ref<engine::CanvasGroup> group;
    engine::RoutineHandle fade;
  };
  using Key = std::uint64_t;

  static Key KeyOf(const engine::RectTransform& element);
  // Removes the element's entry only while it still holds `instance`: a replaced, older
  // instance that stops later leaves the newer entry alone.
  static void Unregister(Key key, const AnimationInstance* instance);
  static void SweepDead();
  static engine::Routine Fading(engine::Ref<engine::CanvasGroup> group, float from, float to, float duration, Callback onEnd);
  static engine::Routine Acting(Callback action, float delay);
  void Fade(engine::CanvasGroup* group, float from, float to, float duration, Callback onEnd);

  // Keyed by the element's object id; static, so it outlives a destroyed host. Emptied at
  // engine teardown.
  static inline std::unordered_map<Key, Entry> _animationInstances;
  static inline std::size_t sweepAt_ = 64;
  static inline engine::Ref<AnimationService> _instance;
  std::unordered_map<Key, PlayingCanvasGroup> _playingCanvasGroups;
};

// Settings played one after another on one element; each step starts when the one before
// it ends (a looping step after its first pass).
class AnimationSequence : public std::enable_shared_from_this<AnimationSequence> {
 public:
  using Callback = AnimationService::Callback;
  AnimationSequence(engine::RectTransform& element, std::vector<AnimationSettings*> animationsToPlay,
                    std::vector<Callback> endCallBacks);
  // Starts the first step; owned by a shared pointer.
  static std::shared_ptr<AnimationSequence> Start(engine::RectTransform& element,
                                                  std::vector<AnimationSettings*> animationsToPlay,
                                                  std::vector<Callback> endCallBacks);
  // The single callback comes after the last step.
  static std::shared_ptr<AnimationSequence> Start(engine::RectTransform& element,
                                                  std::vector<AnimationSettings*> animationsToPlay, Callback endCallBack);

  void Play();
  void Stop();
  bool IsPlaying() const { return !_animationsToPlay.empty(); }
  int CurrentIndex() const { return _currentIndex; }

 private:
  engine::Ref<engine::RectTransform> _rt;
  std::vector<engine::Ref<AnimationSettings>> _animationsToPlay;
  std::vector<Callback> _endCallBacks;
  int _currentIndex = 0;
  bool stopped_ = false;
};

// The service's plays as operations on an element.
struct AnimationExtends {
  using Callback = AnimationService::Callback;
  static AnimationService::InstancePtr PlayAnimation(engine::RectTransform* rt, AnimationSettings* setting,
                                                     Callback endCallBack = {});
  static AnimationService::InstancePtr PlayAnimation(engine::RectTransform* rt, AnimationSettings* setting, float delay,
                                                     Callback endCallBack = {});
  static AnimationService::SequencePtr PlayAnimationSequence(engine::RectTransform* rt,
                                                             const std::vector<AnimationSettings*>& settings);
  static AnimationService::SequencePtr PlayAnimationSequence(engine::RectTransform* rt,
                                                             const std::vector<AnimationSettings*>& settings,
                                                             Callback endCallBack);
  static AnimationService::SequencePtr PlayAnimationSequence(engine::RectTransform* rt,
                                                             const std::vector<AnimationSettings*>& settings,
                                                             const std::vector<Callback>& endCallBacks);
  // One slot per element, without callbacks.
  static std::vector<AnimationService::InstancePtr> PlayAnimationDispatch(const std::vector<engine::RectTransform*>& rts,
                                                                          AnimationSettings* setting);
  // settings[i] on rts[i], for the shorter of the two lengths.
  static std::vector<AnimationService::InstancePtr> PlayAnimationDispatch(
      const std::vector<engine::RectTransform*>& rts, const std::vector<AnimationSettings*>& settings);
};

}  // namespace CorvalleTools::Menus
