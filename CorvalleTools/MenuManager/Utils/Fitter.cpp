/*
 * Sums the children's heights anew each frame, so children that are added, hidden or resized count
 * without any notification.
 */
#include "CorvalleTools/MenuManager/Utils/Fitter.h"

#include "engine/object/GameObject.h"

namespace CorvalleTools::Menus {

GM_REGISTER(Fitter, "CorvalleTools.Menus.Utils.Fitter") { t.Field("Self", &Fitter::Self); }

void Fitter::Update() {
  engine::RectTransform* self = Self.get();
  if (!self) return;
  // Stays 0 with no active rect child, and the target then collapses to that height.
  float height = 0.f;
  for (engine::Transform* child : transform()->children()) {
    auto* rect = dynamic_cast<engine::RectTransform*>(child);
    if (rect && child->gameObject()->activeSelf()) height += rect->sizeDelta().y;
  }
  self->SetSizeDelta({self->sizeDelta().x, height});
}

}  // namespace CorvalleTools::Menus
