#pragma once
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "framework/TouchInput/BaseTouchInput.h"

namespace CorvalleTools {

// A free camera for recording, driven by touch: a held finger pans it, swipes turn it by
// `rotatestep` degrees.
class UACam : public TouchInput::BaseTouchInput {
  GM_OBJECT(UACam, TouchInput::BaseTouchInput)
 public:
  float panSensitivity = 1.f;
  float rotatestep = 10.f;
  engine::Ref<engine::Camera> cam;  // carried, not read
  float rotateSensitivity = 1.f;    // carried, not read

  void Update() override;
  void OnDown(const TouchInput::FingerTouch&) override {}
  void OnHeld(const TouchInput::FingerTouch& finger) override;
  void OnUp(const TouchInput::FingerTouch&) override {}
  void OnTap(const TouchInput::FingerTouch&) override {}
  void OnSwipe(const TouchInput::SwipeInfo& swipe) override;
};

}  // namespace CorvalleTools
