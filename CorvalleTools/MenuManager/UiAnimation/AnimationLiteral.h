#pragma once
#include <functional>
#include <memory>

#include "CorvalleTools/MenuManager/UiAnimation/AnimationSettings.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Transform;
}

namespace CorvalleTools::Menus {

// An animation built in code: a duration, a play-back type and a callback given the
// progress every frame, run on the animation service's host on unscaled time. A loop or
// ping-pong runs until stopped and never ends; destroying the literal stops it.
class AnimationLiteral {
 public:
  using LitteralEventHandler = std::function<void(float ratio)>;
  using PlayBack = AnimationSettings::AnimationPlayBackType;

  LitteralEventHandler UpdateCallback;
  float Duration = 0.f;
  bool Paused = false;
  PlayBack PlayBackType = PlayBack::PlayOnce;

  AnimationLiteral(float duration, LitteralEventHandler updateCallback, PlayBack playBackType = PlayBack::PlayOnce);
  ~AnimationLiteral();
  AnimationLiteral(const AnimationLiteral&) = delete;
  AnimationLiteral& operator=(const AnimationLiteral&) = delete;

  AnimationLiteral& Play(std::function<void()> onEnd = {}) { return Play(0.f, std::move(onEnd)); }
  // Restarts from ratio 0, after `delay` real seconds (the callback holds ratio 0 meanwhile).
  AnimationLiteral& Play(float delay, std::function<void()> onEnd = {});
  // No callback and no final ratio.
  AnimationLiteral& Stop();
  AnimationLiteral& Pause() {
    Paused = true;
    return *this;
  }
  AnimationLiteral& Resume() {
    Paused = false;
    return *this;
  }
  bool IsPlaying() const;

  // Factories: nothing plays until Play. The curve maps the ratio to the interpolation
  // factor, unclamped; a curve without keys reads as linear.
  using Ptr = std::unique_ptr<AnimationLiteral>;
  static Ptr Move(engine::Transform& target, engine::Vector3 to, float duration, const engine::AnimationCurve& curve,
                  bool local = true);
  static Ptr Move(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                  const engine::AnimationCurve& curve, bool local = true);
  // Follows `to` as it moves.
  static Ptr Move(engine::Transform& target, engine::Transform& to, float duration, const engine::AnimationCurve& curve,
                  bool local = true);
  static Ptr Scale(engine::Transform& target, engine::Vector3 to, float duration, const engine::AnimationCurve& curve);
  static Ptr Scale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                   const engine::AnimationCurve& curve);
  // Euler angles in degrees, interpolated as vectors.
  static Ptr Rotate(engine::Transform& target, engine::Vector3 to, float duration, const engine::AnimationCurve& curve,
                    bool local = true);
  static Ptr Rotate(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float duration,
                    const engine::AnimationCurve& curve, bool local = true);
  static Ptr Rotate(engine::Transform& target, engine::Quaternion to, float duration, const engine::AnimationCurve& curve,
                    bool local = true);
  static Ptr Rotate(engine::Transform& target, engine::Quaternion from, engine::Quaternion to, float duration,
                    const engine::AnimationCurve& curve, bool local = true);

 private:
  engine::Routine Running(float delay, std::function<void()> onEnd);
  engine::RoutineHandle routine_;
};

}  // namespace CorvalleTools::Menus
