#pragma once
#include "core/TeardownInstance.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/math/Vec.h"
#include "engine/runtime/Time.h"
#include "framework/TouchInput/BaseTouchInput.h"

namespace InputUtils {

// What the screen widgets share: the live instance of each widget class, and whether a finger
// drives it.
template <class Self>
class ScreenWidget : public CorvalleTools::TouchInput::BaseTouchInput {
 public:
  using FingerTouch = CorvalleTools::TouchInput::FingerTouch;
  using SwipeInfo = CorvalleTools::TouchInput::SwipeInfo;

  static Self* Instance() { return Live::Get(); }
  static bool Exists() { return Live::Get() != nullptr; }
  bool IsOn() const { return IsOn_; }

  void Awake() override { Live::Set(static_cast<Self*>(this)); }
  void OnTap(const FingerTouch&) override {}
  void OnSwipe(const SwipeInfo&) override {}

 protected:
  using Live = CorvalleTools::Core::TeardownInstance<Self>;

  // After a release: the value moves toward zero by the share of `duration` gone, frame by
  // frame on scaled time, then is zero without a further callback. Hosted by the widget that
  // owns both references.
  static engine::Routine EaseToZero(engine::Vector2& value, float duration, engine::Event<engine::Vector2>& changed) {
    const float start = engine::Time::time();
    const engine::Vector2 from = value;
    for (float e = 0.f; e < duration; e = engine::Time::time() - start) {
      value = engine::Vec::MoveTowards(from, engine::Vector2(0.f), e / duration);
      changed.Raise(value);
      co_await engine::NextFrame{};
    }
    value = engine::Vector2(0.f);
  }
  bool IsOn_ = false;
};

}  // namespace InputUtils
