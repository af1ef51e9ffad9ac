/*
 * Declares three screens with the same cycle of preparing a control, listening for one tap and
 * hiding, each with its live instance in a static reference that Awake sets.
 */
#pragma once
#include "CorvalleTools/MenuManager/Menu.h"
#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"
#include "engine/ui/Button.h"
#include "motion/Effects/InputDownOverGraphic.h"

namespace Gravelmarch::Menus {

// Waits for the player's tap (a button, or a press over a graphic), then hides: the start
// chain goes on as the screen starts hiding.
class MenuStart : public CorvalleTools::Menus::Menu {
  GM_OBJECT(MenuStart, CorvalleTools::Menus::Menu)
 public:
  enum class EInputType { Button = 0, OnDown = 1 };
  // Chooses which of the two controls below OnShowEnd turns on; OnShowStart has turned both off,
  // so the other stays hidden.
  EInputType _inputType = EInputType::Button;
  engine::Ref<QxTools::InputDownOverGraphic> _inputDown;
  engine::Ref<engine::Button> _button;

  static inline engine::Ref<MenuStart> m_instance;
  static MenuStart* Instance();

  void Awake() override;

 protected:
  void OnShowStart() override;
  void OnShowEnd() override;

 private:
  void End();
  // Zero means no listener; End clears both tokens whichever control was used.
  engine::EventToken downToken_ = 0;
  engine::EventToken clickToken_ = 0;
};

// Waits for its button, then hides.
class MenuDefeat : public CorvalleTools::Menus::Menu {
  GM_OBJECT(MenuDefeat, CorvalleTools::Menus::Menu)
 public:
  engine::Ref<CorvalleTools::Menus::MenuButton> _button;

  static inline engine::Ref<MenuDefeat> m_instance;
  static MenuDefeat* Instance();

  void Awake() override;

 protected:
  void OnShowStart() override;
  void OnShowEnd() override;

 private:
  void End();
  // Captured by reference in the button's listener, which clears it on the click.
  engine::EventToken clickToken_ = 0;
};

// Waits for its button in the same way as MenuDefeat, through the same arming helper.
class MenuVictory : public CorvalleTools::Menus::Menu {
  GM_OBJECT(MenuVictory, CorvalleTools::Menus::Menu)
 public:
  engine::Ref<CorvalleTools::Menus::MenuButton> _button;

  static inline engine::Ref<MenuVictory> m_instance;
  static MenuVictory* Instance();

  void Awake() override;

 protected:
  void OnShowStart() override;
  void OnShowEnd() override;

 private:
  void End();
  engine::EventToken clickToken_ = 0;
};

}  // namespace Gravelmarch::Menus
