#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

class AnimationInstance;

// Drives one property of the animated rect from the eased ratio. Modules are shared data:
// whatever an element needs between frames is kept in its instance.
class AnimationModule : public engine::Asset {
  GM_OBJECT(AnimationModule, engine::Asset)
 public:
  // Records extra initial values in the instance.
  virtual void AddToInstance(AnimationInstance& /*instance*/) {}
  virtual void RestoreToInitialState(AnimationInstance& /*instance*/) {}
  virtual void UpdateCallback(AnimationInstance& instance, float ratio) = 0;
};

// One UI animation as data: pass length, real-time delay before each pass, ease curve,
// play-back type and the modules it drives, in order.
class AnimationSettings : public engine::Asset {
  GM_OBJECT(AnimationSettings, engine::Asset)
 public:
  enum class AnimationPlayBackType { PlayOnce = 0, Loop = 1, PingPong = 2 };
  enum class AnimationDirection { In = 0, Out = 1 };

  float _duration = 1.f;
  float _delay = 0.f;
  engine::AnimationCurve _curve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  AnimationPlayBackType _playBackType = AnimationPlayBackType::PlayOnce;
  // False: a pass's first pose shows during its delay; true: the element keeps its pose.
  bool _delayBeforeFirstIteration = false;
  std::vector<engine::Ref<AnimationModule>> _modules;

  float Duration() const { return _duration; }
  float Delay() const { return _delay; }
  AnimationPlayBackType PlayBackType() const { return _playBackType; }
  bool DelayBeforeFirstIteration() const { return _delayBeforeFirstIteration; }

  // A new instance on `caster`: the element's snapshot, then each module's own values.
  std::shared_ptr<AnimationInstance> InstanceFromSettings(engine::Behaviour& caster, engine::RectTransform& rt);
  void UpdateCallback(AnimationInstance& instance, float ratio);
  void RestoreToInitialState(AnimationInstance& instance);
  // A curve without keys reads as linear.
  float ValueFromCurve(float ratio) const;
  void AddModule(AnimationModule* module);

  // Through the animation service.
  std::shared_ptr<AnimationInstance> Play(engine::RectTransform* rt, float overrideDelay, std::function<void()> onEnd = {});
  std::shared_ptr<AnimationInstance> Play(engine::RectTransform* rt, std::function<void()> onEnd = {});

  // One pass on unscaled time, waiting this setting's own delay first; `reversed` runs the
  // ratio from 1 to 0. Ends silently when the element or the caster goes.
  engine::Routine AnimationDefinition(engine::Ref<engine::Behaviour> caster, engine::Ref<engine::RectTransform> rt,
                                      std::shared_ptr<AnimationInstance> instance, std::function<void()> endCallback = {},
                                      bool reversed = false);
  // The same with `delay` real seconds before the pass.
  engine::Routine AnimationDefinition(engine::Ref<engine::Behaviour> caster, engine::Ref<engine::RectTransform> rt,
                                      std::shared_ptr<AnimationInstance> instance, float delay,
                                      std::function<void()> endCallback = {}, bool reversed = false);
};

}  // namespace CorvalleTools::Menus
