#pragma once
#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"

namespace CorvalleTools::TouchInput {

// How raw touches become finger events: the screen zone that takes touches, finger slots,
// the two-finger and move-type modes, and the drag, tap and swipe thresholds.
class TouchManagerSettings : public engine::Asset {
  GM_OBJECT(TouchManagerSettings, engine::Asset)
 public:
  static constexpr const char* kDefaultFileName = "touchManagerSettings";

  // Touch screen area
  bool useRectZone = true;
  bool touchZoneInverse = false;
  engine::Rect touchRectArea{0.f, 0.f, 1.f, 1.f};  // screen fractions
  // Multiple touch
  int MaxSimultaneousTouch = 1;
  bool overrideDoubleTouchMode = true;
  bool useTwoFingerTouch = false;
  // Interaction mode options
  bool useMoveType = false;
  float moveTypeSensitivity = 0.5f;  // 0..1
  bool useDragRestriction = false;
  float dragTreshold = 0.1f;  // fraction of the screen width (x) and height (y)
  float TapTreshold = 0.1f;   // seconds
  // Swipe Options
  float swipeMaxDuration = 1.f;   // seconds
  float swipeMinLength = 500.f;   // pixels
};

}  // namespace CorvalleTools::TouchInput
