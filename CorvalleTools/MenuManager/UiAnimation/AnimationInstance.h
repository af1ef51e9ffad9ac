#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// One setting playing on one element: the element's pose when the instance was made, the
// values its modules recorded, and the routine running its passes on the caster.
class AnimationInstance : public std::enable_shared_from_this<AnimationInstance> {
 public:
  class AnimationInitialState {
   public:
    explicit AnimationInitialState(const engine::RectTransform& rt);
    engine::Vector2 AnchoredPosition() const { return _anchoredPosition; }
    engine::Vector3 LocalPosition() const { return _localPosition; }
    engine::Vector3 LocalScale() const { return _localScale; }
    engine::Quaternion LocalRotation() const { return _localRotation; }

    // The first module that records a key wins.
    bool TryAddValue(std::string_view key, std::any value);
    // A value of another kind counts as absent.
    template <class T>
    bool TryGetValue(std::string_view key, T& value) const {
      if (auto it = _otherValues.find(key); it != _otherValues.end())
        if (const T* v = std::any_cast<T>(&it->second)) {
          value = *v;
          return true;
        }
      value = T{};
      return false;
    }

   private:
    engine::Vector2 _anchoredPosition;
    engine::Vector3 _localPosition;
    engine::Vector3 _localScale;
    engine::Quaternion _localRotation;
    std::map<std::string, std::any, std::less<>> _otherValues;
  };

  // Built by AnimationSettings::InstanceFromSettings, always owned by a shared pointer.
  AnimationInstance(engine::Behaviour& caster, engine::RectTransform& rt, AnimationSettings& animation);
  AnimationInstance(const AnimationInstance&) = delete;
  AnimationInstance& operator=(const AnimationInstance&) = delete;

  engine::Event<> Stopped;

  engine::RectTransform* Rt() const { return _rt.get(); }
  AnimationSettings* Settings() const { return _settings.get(); }
  AnimationInitialState& InitialState() { return _initialState; }
  const AnimationInitialState& InitialState() const { return _initialState; }
  engine::RoutineHandle Routine() const { return routine_; }
  operator engine::RoutineHandle() const { return routine_; }
  bool IsPlaying() const { return _caster && routine_.IsRunning(); }
  bool Reversed() const { return _reversed; }

  // Passes on unscaled time: `delay` > 0 replaces the setting's delay before the first pass.
  // The callback comes after a single pass, or once after the first pass of a loop or
  // ping-pong, which then repeat until stopped.
  AnimationInstance& Play(std::function<void()> endCallBack = {}) { return Play(0.f, std::move(endCallBack)); }
  AnimationInstance& Play(float delay, std::function<void()> endCallBack = {});
  // Settles the element on its end pose (or its initial one) and raises Stopped; the end
  // callback is not called.
  AnimationInstance& Stop(bool restoreInitialState = false);

 private:
  static engine::Routine Passes(std::shared_ptr<AnimationInstance> self, std::uint32_t run, float delay,
                                std::function<void()> endCallBack);
  // The eased pose for progress `t` of a pass in its direction.
  void Pose(float t, bool reversed);

  engine::Ref<engine::RectTransform> _rt;
  engine::Ref<AnimationSettings> _settings;
  AnimationInitialState _initialState;
  engine::Ref<engine::Behaviour> _caster;
  engine::RoutineHandle routine_;
  bool _reversed = false;
  // Bumped by every Play and Stop: a routine whose run is no longer current ends at its
  // next step, even when a callback replaced it inside the step that started it.
  std::uint32_t run_ = 0;
};

}  // namespace CorvalleTools::Menus
