#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Sets its canvas's scale factor from the screen size, each layout pass.
//  - ConstantPixelSize: `scaleFactor` as set.
//  - ScaleWithScreenSize: the screen compared with `referenceResolution`; with
//    MatchWidthOrHeight the width ratio (0) or height ratio (1) or a blend between them
//    (taken in log space, so 0.5 between a 2x and a 0.5x ratio gives 1); Expand takes the
//    smaller ratio, Shrink the larger.
class CanvasScaler : public Behaviour {
  GM_OBJECT(CanvasScaler, Behaviour)
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;
  Vector2 referenceResolution{800.f, 600.f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;
  float referencePixelsPerUnit = 100.f;

  // The factor for the current screen size.
  float ComputeScaleFactor() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
