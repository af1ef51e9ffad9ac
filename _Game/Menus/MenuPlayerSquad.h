#pragma once
#include <vector>

#include "CorvalleTools/MenuManager/Menu.h"
#include "_Game/Menus/UiRobotPortrait.h"
#include "framework/ItemRobot.h"
#include "engine/ui/RectTransform.h"

namespace Gravelmarch::Menus {

// The heads-up column of the player's robots, one portrait per roster entry, following the
// roster's events while shown.
class MenuPlayerSquad : public CorvalleTools::Menus::Menu {
  GM_OBJECT(MenuPlayerSquad, CorvalleTools::Menus::Menu)
 public:
  static constexpr float CELL_SIZE = 128.f;
  static constexpr float MARGIN = 12.f;

  struct SpriteInfo {
    GM_RECORD(SpriteInfo, engine::NoBase)
   public:
    Robots Robot = Robots::Unknown;
    engine::Ref<engine::Sprite> Alive;
    engine::Ref<engine::Sprite> Dead;
  };

  engine::Ref<engine::RectTransform> _background;
  std::vector<engine::Ref<UiRobotPortrait>> _uiRobotPortraits;
  std::vector<SpriteInfo> _spriteInfos;

  static inline engine::Ref<MenuPlayerSquad> m_instance;
  static MenuPlayerSquad* Instance();

  void RefreshBackground(int count);
  void OnNewRobot(const ItemRobot& item);
  void OnRobotRepaired(const ItemRobot& item);
  void OnRobotDied(const ItemRobot& item);
  void OnRobotUpgraded(const ItemRobot& item);

  void Awake() override;

 protected:
  void OnShowStart() override;
  void OnHideStart() override;

 private:
  const SpriteInfo* PictureOf(Robots robot) const;
  // The slot of a roster index, or none (with a warning) beyond the slots.
  UiRobotPortrait* Slot(int index);
  void SetUp(UiRobotPortrait& slot, const ItemRobot& item, bool withBar);
  void Restart(UiRobotPortrait& slot);
  void UnsubscribeRoster();

  engine::EventToken newToken_ = 0, repairedToken_ = 0, diedToken_ = 0, upgradedToken_ = 0;
};

}  // namespace Gravelmarch::Menus
