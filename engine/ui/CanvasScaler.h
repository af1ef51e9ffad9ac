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
//  - ConstantPhysicalSize: UI units keep one physical size, `physicalUnit`, on any screen:
//    the factor is the screen's dots per inch (`fallbackScreenDPI` when the platform does not
//    know it) over the unit's dots per inch, and sprites of `defaultSpriteDPI` show at their
//    physical size.
// It also gives its canvas the reference pixels per unit sprites are sized by.
class CanvasScaler : public Behaviour {
  GM_OBJECT(CanvasScaler, Behaviour)
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.f;
  Vector2 referenceResolution{800.f, 600.f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.f;
  float defaultSpriteDPI = 96.f;
  float referencePixelsPerUnit = 100.f;

  // The factor for the current screen size (and dots per inch).
  float ComputeScaleFactor() const;
  // The canvas's reference pixels per unit in the current mode.
  float ComputeReferencePixelsPerUnit() const;
  // Dots per inch of one `physicalUnit`.
  static float DotsPerInchOf(Unit unit);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
