#pragma once
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiQuad.h"

namespace engine {

// A UI graphic showing a sprite, optionally filled only part-way (progress bars, timers).
// As a layout element it asks for its sprite's size in canvas units.
class Image : public Graphic, public ILayoutElement {
  GM_OBJECT(Image, Graphic)
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  Ref<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

  // The quads this image draws over its rect, in its rect space (engine/ui/ImageGeometry.h).
  void GenerateQuads(std::vector<UiQuad>& out) const;

  float preferredWidth() const override { return SpriteSizeInCanvasUnits().x; }
  float preferredHeight() const override { return SpriteSizeInCanvasUnits().y; }

 private:
  Vector2 SpriteSizeInCanvasUnits() const;
  float ReferencePixelsPerUnit() const;
  float fillAmount_ = 1.f;
  mutable float referencePpu_ = 100.f;
  mutable std::uint32_t referencePpuVersion_ = ~0u;
};

}  // namespace engine
