#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::Menus {

class Menu;

// Beside a menu: whether it takes part in the registry's invisible mode.
class MenuVisibility : public engine::Behaviour {
  GM_OBJECT(MenuVisibility, engine::Behaviour)
 public:
  bool InInvisibleList = false;

  // The menu on the same object, looked up on first use.
  Menus::Menu* Menu();

 private:
  engine::Ref<Menus::Menu> _menu;
};

}  // namespace CorvalleTools::Menus
