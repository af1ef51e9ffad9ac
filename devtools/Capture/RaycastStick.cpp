/*
 * Registers four settings under the names that scenes store them by; the component adds no
 * behaviour.
 */
#include "devtools/Capture/RaycastStick.h"

namespace CorvalleTools::QxTools {

GM_REGISTER(RaycastStick, "CorvalleTools.QxTools.RaycastStick") {
  t.Field("_layerMask", &RaycastStick::_layerMask);
  t.Field("_move", &RaycastStick::_move);
  t.Field("_offset", &RaycastStick::_offset);
  t.Field("_rotate", &RaycastStick::_rotate);
}

}  // namespace CorvalleTools::QxTools
