/*
 * Ties the field names area and group to the two references.
 */
#include "CorvalleTools/MenuManager/Body.h"

namespace CorvalleTools::Menus {

GM_REGISTER(Body, "CorvalleTools.Menus.Body") {
  t.Field("area", &Body::area);
  t.Field("group", &Body::group);
}

}  // namespace CorvalleTools::Menus
