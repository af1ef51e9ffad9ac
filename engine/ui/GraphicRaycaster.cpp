/*
 * Finds the topmost graphic at a screen point by reading the canvas's draw order backwards, so
 * what is drawn last is tested first. The first item to pass the geometry and state checks fills
 * the result.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

GM_REGISTER(GraphicRaycaster, "GraphicRaycaster") {}

bool GraphicRaycaster::Raycast(Vector2 screen, RaycastResult& out, bool refreshGeometry) const {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled() || !isActiveAndEnabled()) return false;
  const UiDrawOrder& order = canvas->drawOrder(refreshGeometry);
  for (auto it = order.items.rbegin(); it != order.items.rend(); ++it) {
    const UiDrawItem& item = *it;
    if (item.kind != UiDrawItem::Kind::Graphic) continue;
    // Geometry first: it is in the item, the graphic's state is a pointer away.
    if (!order.Contains(item, screen)) continue;
    const Graphic* g = item.graphic;
    // State is read from the graphic itself, since it may have changed after the order was built.
    // A rejected graphic doesn't block the ones beneath it.
    if (!g->raycastTarget || !g->isActiveAndEnabled() || g->IsDestroyRequested() ||
        g->gameObject()->IsDestroyRequested() || !order.GroupBlocksRaycasts(item.group))
      continue;
    out.gameObject = g->gameObject();
    out.graphic = const_cast<Graphic*>(g);
    out.canvas = canvas;
    out.screenPosition = screen;
    // A non-interactable graphic still counts as the hit and covers what lies below; the caller
    // learns of it from this flag.
    out.interactable = order.GroupInteractable(item.group);
    return true;
  }
  return false;
}

}  // namespace engine
