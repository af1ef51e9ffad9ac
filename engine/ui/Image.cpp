/*
 * Supplies a sprite's quads for drawing and its preferred size for layout, using 100 reference
 * pixels per unit when there is no canvas.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GM_REGISTER(Image, "Image") {
  t.Field("sprite", &Image::sprite);
  t.Field("imageType", &Image::type);  // "type" names the component in data files
  t.Field("fillMethod", &Image::fillMethod);
  t.Field("fillOrigin", &Image::fillOrigin);
  t.Field("fillClockwise", &Image::fillClockwise);
  t.Field("preserveAspect", &Image::preserveAspect);
  t.Field("fillAmount", &Image::fillAmount_);
}

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::GenerateQuads(std::vector<UiQuad>& out) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const Canvas* c = canvas();
  BuildImageQuads(*this, rt->rect(), rt->pivot(), c ? c->referencePixelsPerUnit : 100.f, out);
}

float Image::ReferencePixelsPerUnit() const {
  // The canvas changes only when this object moves in the hierarchy, which bumps its version.
  const std::uint32_t v = transform()->hierarchyVersion();
  // Layout asks for the preferred size often, so the canvas is looked up again only after the
  // version changes.
  if (v != referencePpuVersion_) {
    const Canvas* c = canvas();
    referencePpu_ = c ? c->referencePixelsPerUnit : 100.f;
    referencePpuVersion_ = v;
  }
  return referencePpu_;
}

Vector2 Image::SpriteSizeInCanvasUnits() const {
  const Sprite* s = sprite.get();
  // No sprite or no usable density asks for zero size, which also avoids dividing by zero.
  if (!s || s->pixelsPerUnit <= 0.f) return Vector2(0.f);
  // A sprite 200 pixels wide at 50 pixels per unit, with a reference of 100, asks for 400.
  return Vector2(s->rect.z, s->rect.w) * (ReferencePixelsPerUnit() / s->pixelsPerUnit);
}

}  // namespace engine
