#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "engine/object/Behaviour.h"
#include "engine/object/PersistentEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// Plays when enabled and stops when disabled, while PlayOnEnable is set. What runs is
// registered in the animation service, so another play on the same element replaces it.
class AnimationComponent : public engine::Behaviour {
  GM_OBJECT(AnimationComponent, engine::Behaviour)
 public:
  virtual bool PlayOnEnable() const { return playOnEnable_; }
  virtual void SetPlayOnEnable(bool value) { playOnEnable_ = value; }
  virtual void Play() = 0;
  virtual void Stop() = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The component's own rect, looked up on first use.
  engine::RectTransform* OwnRect();
  bool playOnEnable_ = true;

 private:
  engine::Ref<engine::RectTransform> _rt;
};

// One setting on the component's own element.
class AnimationPlayer : public AnimationComponent {
  GM_OBJECT(AnimationPlayer, AnimationComponent)
 public:
  engine::Ref<AnimationSettings> AnimationToPlay;
  bool OverrideDelay = false;
  // With OverrideDelay: replaces the setting's delay (0 or less: the setting's own).
  float Delay = 0.f;
  engine::PersistentEvent<> _endCallBack;

  void Play() override;
  void Play(AnimationSettings* newAnimation);
  // Leaves the element on its end pose.
  void Stop() override;
  // The listener goes by the token: remove it with that same token.
  engine::EventToken AddEndCallBack(std::function<void()> callback) { return _endCallBack.Subscribe(std::move(callback)); }
  void RemoveEndCallBack(engine::EventToken& token) { _endCallBack.Unsubscribe(token); }

};

// Settings one after another on the component's own element, one end callback after the last.
class AnimationSequencePlayer : public AnimationComponent {
  GM_OBJECT(AnimationSequencePlayer, AnimationComponent)
 public:
  std::vector<engine::Ref<AnimationSettings>> AnimationsToPlay;
  engine::PersistentEvent<> _endCallBack;

  void Play() override;
  void Play(const std::vector<AnimationSettings*>& newAnimations);
  // Stops the current step.
  void Stop() override;
  engine::EventToken AddEndCallBack(std::function<void()> callback) { return _endCallBack.Subscribe(std::move(callback)); }
  void RemoveEndCallBack(engine::EventToken& token) { _endCallBack.Unsubscribe(token); }

};

// Target and setting pairs played together.
class AnimationDispatcher : public AnimationComponent {
  GM_OBJECT(AnimationDispatcher, AnimationComponent)
 public:
  struct DispatchMember {
    GM_RECORD(DispatchMember, engine::NoBase)
   public:
    std::function<void()> EndCallBack;  // set by code only
    engine::Ref<engine::RectTransform> Target;
    engine::Ref<AnimationSettings> Setting;
    bool OverrideDelay = false;
    float Delay = 0.f;

    DispatchMember() = default;
    DispatchMember(engine::RectTransform* target, AnimationSettings* setting, bool overrideDelay, float delay,
                   std::function<void()> endCallBack = {})
        : EndCallBack(std::move(endCallBack)), Target(target), Setting(setting), OverrideDelay(overrideDelay), Delay(delay) {}
    void Play() const;
    void Stop() const;
  };
  std::vector<DispatchMember> Dispatch;

  void Play() override;
  void Play(std::vector<DispatchMember> dispatch);
  void Stop() override;
};

}  // namespace CorvalleTools::Menus
