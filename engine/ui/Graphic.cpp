#include "engine/ui/Graphic.h"

namespace engine {

GM_REGISTER(Graphic, "Graphic") {
  t.Field("color", &Graphic::color_);
  t.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
