/*
 * Registers the visibility component and finds the menu it sits beside.
 */
#include "CorvalleTools/MenuManager/MenuVisibility.h"

#include "CorvalleTools/MenuManager/Menu.h"
#include "engine/object/GameObject.h"

namespace CorvalleTools::Menus {

GM_REGISTER(MenuVisibility, "CorvalleTools.Menus.MenuVisibility") { t.Field("InInvisibleList", &MenuVisibility::InInvisibleList); }

Menus::Menu* MenuVisibility::Menu() {
  // A miss is not remembered, so the lookup repeats until a menu exists.
  if (!_menu) _menu = gameObject()->GetComponent<Menus::Menu>();
  return _menu.get();
}

}  // namespace CorvalleTools::Menus
