#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "framework/TouchInput/FingerTouch.h"
#include "framework/TouchInput/SwipeInfo.h"

namespace CorvalleTools::TouchInput {

// An input component over the touch manager: while enabled, its handlers hear the manager's
// down, up, tap, held and swipe events (in that binding order), and cancelled touches.
class BaseTouchInput : public engine::Behaviour {
  GM_OBJECT(BaseTouchInput, engine::Behaviour)
 public:
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnDown(const FingerTouch& finger) = 0;
  virtual void OnHeld(const FingerTouch& finger) = 0;
  virtual void OnUp(const FingerTouch& finger) = 0;
  virtual void OnTap(const FingerTouch& finger) = 0;
  virtual void OnSwipe(const SwipeInfo& swipe) = 0;
  // The platform cancelled a finger: nothing by default.
  virtual void OnCancel(const FingerTouch&) {}

 private:
  engine::EventToken down_ = 0, up_ = 0, tap_ = 0, held_ = 0, swipe_ = 0, cancel_ = 0;
};

}  // namespace CorvalleTools::TouchInput
