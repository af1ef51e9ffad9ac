/*
 * Resolves what a UI graphic is drawn with and where it belongs: its material, rect transform and
 * canvas.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

GM_REGISTER(Graphic, "Graphic") {
  t.Field("color", &Graphic::color_);
  t.Field("raycastTarget", &Graphic::raycastTarget);
  t.Field("material", &Graphic::material_);
}

Material* Graphic::material() const {
  // The default is looked up on each call and never stored, so material_ stays empty until one is
  // set.
  if (Material* m = material_.get()) return m;
  return UiModule::Get().defaultMaterial();
}

Material* Graphic::materialForRendering() { return material(); }

// Null when the object has a plain Transform.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::EnclosingCanvas(*transform()); }

}  // namespace engine
