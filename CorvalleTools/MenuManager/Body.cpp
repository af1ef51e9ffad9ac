#include "CorvalleTools/MenuManager/Body.h"

namespace CorvalleTools::Menus {

GM_REGISTER(Body, "CorvalleTools.Menus.Body") {
  t.Field("area", &Body::area);
  t.Field("group", &Body::group);
}

GM_REGISTER(MenuVisibility, "CorvalleTools.Menus.MenuVisibility") { t.Field("InInvisibleList", &MenuVisibility::InInvisibleList); }

}  // namespace CorvalleTools::Menus
