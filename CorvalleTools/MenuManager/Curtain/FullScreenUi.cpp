/*
 * Fits its own rectangle to the nearest canvas above it before rendering, with both rectangles
 * looked up once and then cached.
 */
#include "CorvalleTools/MenuManager/Curtain/FullScreenUi.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace CorvalleTools::Menus {

GM_REGISTER(FullScreenUi, "CorvalleTools.Menus.FullScreenUi") {}

void FullScreenUi::OnPreRender() {
  if (!m_rect) m_rect = dynamic_cast<engine::RectTransform*>(transform());
  // The walk starts at the parent, so a canvas on this object itself does not count. If none is
  // found, the search repeats at the next render.
  if (!m_copy)
    for (engine::Transform* t = transform()->parent(); t; t = t->parent())
      if (t->gameObject()->GetComponent<engine::Canvas>()) {
        m_copy = dynamic_cast<engine::RectTransform*>(t);
        break;
      }
  engine::RectTransform* own = m_rect.get();
  engine::RectTransform* canvas = m_copy.get();
  if (!own || !canvas) return;
  own->SetPosition(canvas->position());
  own->SetSizeDelta(canvas->sizeDelta());
}

}  // namespace CorvalleTools::Menus
