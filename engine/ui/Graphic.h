#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of the drawn UI elements: a colour, a material and whether the pointer can hit it.
// A graphic sits on an object with a RectTransform under a Canvas; the canvas draws and
// hit-tests the active, enabled ones (engine/ui/UiDrawOrder.h).
class Graphic : public UiBehaviour {
  GM_OBJECT(Graphic, UiBehaviour)
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget = true;

  // The material set on this graphic, or the shared default UI material.
  Material* material() const;
  void SetMaterial(Material* m) { material_ = m; }
  // What the UI draws this graphic with. A subclass may return a modified copy of the
  // base material (an inverted mask sets "_StencilComp" on its own copy).
  virtual Material* materialForRendering();

  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above this object, or none.
  Canvas* canvas() const;

 private:
  Color color_ = Color::white();
  Ref<Material> material_;
};

}  // namespace engine
