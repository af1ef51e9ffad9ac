#pragma once
#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"
#include "CorvalleTools/MenuManager/Menu.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::Menus {

// A test scene's menu whose button reloads the level through the framework's chain.
class TestMenu : public Menu {
  GM_OBJECT(TestMenu, Menu)
 public:
  engine::Ref<MenuButton> _reloadButton;

  static TestMenu* Instance();
  // Builds and starts the reload chain, then hides the menu.
  void OnReload();

  void Awake() override;

 protected:
  void OnShowEnd() override;
  void OnHideStart() override;

 private:
  static inline engine::Ref<TestMenu> m_instance;
  engine::EventToken clicked_ = 0;
};

}  // namespace CorvalleTools::Menus
