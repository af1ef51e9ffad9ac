/*
 * Holds one set of canvas and scaler values as an asset, with defaults usable as they stand: an
 * overlay canvas scaled with screen size. The fields are public for registration and editing, and
 * the accessors return copies of them.
 */
#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "engine/math/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace CorvalleTools::Menus {

// The canvas and canvas-scaler settings editor tooling gives a newly created menu. Nothing
// in the running game reads one.
class NewCanvasSettings : public engine::Asset {
  GM_OBJECT(NewCanvasSettings, engine::Asset)
 public:
  // Lengths the constant-physical-size scaling counts in.
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  static constexpr const char* DefaultSettingsPath = "Assets/CorvalleTools/MenuManager/Templates/Settings/DefaultSettings.asset";

  engine::RenderMode renderMode = engine::RenderMode::ScreenSpaceOverlay;
  engine::CanvasScaler::ScaleMode scaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1.f;
  // A portrait reference, 946 wide by 2048 high.
  engine::Vector2 referenceResolution{946.f, 2048.f};
  engine::CanvasScaler::ScreenMatchMode screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.75f;
  // Counts only for constant-physical-size scaling, so it has no effect under the default scale
  // mode.
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96.f;
  float defaultSpriteDPI = 96.f;
  float referencePixelsPerUnit = 100.f;

  // Accessors differ from their fields only by the capital letter. Inside the class a bare
  // RenderMode means this method, so the enum types must stay fully qualified.
  engine::RenderMode RenderMode() const { return renderMode; }
  engine::CanvasScaler::ScaleMode ScaleMode() const { return scaleMode; }
  float ScaleFactor() const { return scaleFactor; }
  engine::Vector2 ReferenceResolution() const { return referenceResolution; }
  engine::CanvasScaler::ScreenMatchMode ScreenMatchMode() const { return screenMatchMode; }
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  Unit PhysicalUnit() const { return physicalUnit; }
  float FallbackScreenDPI() const { return fallbackScreenDPI; }
  float DefaultSpriteDPI() const { return defaultSpriteDPI; }
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }
};

}  // namespace CorvalleTools::Menus
