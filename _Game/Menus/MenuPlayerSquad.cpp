/*
 * Binds a fixed list of portrait slots to the roster of the current level. Showing the menu fills
 * the slots, sizes the background and subscribes to four roster events; each event then updates
 * the one slot whose position equals the entry's Index, and hiding drops the subscriptions of both
 * the menu and its portraits. Health bars come by a separate path, through the player's squad with
 * the same index, so roster and squad indices have to agree. A missing level, player, squad or
 * robot yields no bar.
 */
#include "_Game/Menus/MenuPlayerSquad.h"

#include "_Game/Level/Inventory.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Menus/GameScreen.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Robots/Health.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Squads/Squad.h"
#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "framework/Seams/Seam.h"

namespace Gravelmarch::Menus {

namespace Screens = CorvalleFramework::Screens;

GM_REGISTER(MenuPlayerSquad::SpriteInfo, "Gravelmarch.Menus.MenuPlayerSquad.SpriteInfo") {
  t.Field("Robot", &MenuPlayerSquad::SpriteInfo::Robot);
  t.Field("Alive", &MenuPlayerSquad::SpriteInfo::Alive);
  t.Field("Dead", &MenuPlayerSquad::SpriteInfo::Dead);
}

GM_REGISTER(MenuPlayerSquad, "Gravelmarch.Menus.MenuPlayerSquad") {
  t.Field("_background", &MenuPlayerSquad::_background);
  t.Field("_uiRobotPortraits", &MenuPlayerSquad::_uiRobotPortraits);
  t.Field("_spriteInfos", &MenuPlayerSquad::_spriteInfos);
}

namespace {

[[maybe_unused]] const auto seam = CorvalleFramework::Seam::Provide<Screens::Menu>(
    Screens::Names::MenuPlayerSquad, [] { return static_cast<Screens::Menu*>(MenuPlayerSquad::Instance()); });

Inventory* Roster() {
  LevelController* level = LevelController::Instance();
  return level ? level->Inventory.get() : nullptr;
}

// The health bar of the squad's robot at a roster index, or none.
HealthBar* BarAt(int index) {
  LevelController* level = LevelController::Instance();
  PlayerCharacter* player = level ? level->PlayerCharacter.get() : nullptr;
  Squad* squad = player ? player->Squad.get() : nullptr;
  Robot* robot = squad ? squad->GetRobot(index) : nullptr;
  Health* health = robot ? robot->Health.get() : nullptr;
  return health ? health->Bar() : nullptr;
}

}  // namespace

MenuPlayerSquad* MenuPlayerSquad::Instance() { return ScreenInstance(m_instance); }
void MenuPlayerSquad::Awake() { m_instance = this; }

// An exact match wins wherever it stands in the list; otherwise the first Unknown entry serves as
// the fallback. With entries Unknown, A, Unknown, asking for A returns the second and asking for B
// the first. With neither, the result is null and SetUp passes empty sprites.
const MenuPlayerSquad::SpriteInfo* MenuPlayerSquad::PictureOf(Robots robot) const {
  const SpriteInfo* fallback = nullptr;
  for (const SpriteInfo& info : _spriteInfos) {
    if (info.Robot == robot) return &info;
    if (info.Robot == Robots::Unknown && !fallback) fallback = &info;
  }
  return fallback;
}

UiRobotPortrait* MenuPlayerSquad::Slot(int index) {
  if (index < 0 || index >= static_cast<int>(_uiRobotPortraits.size())) {
    engine::Debug::LogWarning("[MenuPlayerSquad] No portrait slot for roster index " + std::to_string(index));
    return nullptr;
  }
  return _uiRobotPortraits[static_cast<std::size_t>(index)].get();
}

void MenuPlayerSquad::SetUp(UiRobotPortrait& slot, const ItemRobot& item, bool withBar) {
  const SpriteInfo* picture = PictureOf(item.Robot);
  slot.Setup(picture ? picture->Alive : engine::Ref<engine::Sprite>(), picture ? picture->Dead : engine::Ref<engine::Sprite>(),
             withBar ? BarAt(item.Index) : nullptr, Inventory::GetRobotLevel(item.Robot));
}

// Switching the object off and on sends the portrait through its disable and enable steps again;
// both callers hand over the new data before this call.
void MenuPlayerSquad::Restart(UiRobotPortrait& slot) {
  slot.gameObject()->SetActive(false);
  slot.gameObject()->SetActive(true);
}

void MenuPlayerSquad::RefreshBackground(int count) {
  if (engine::RectTransform* bg = _background.get()) {
    engine::Vector2 size = bg->sizeDelta();
    // Three robots give 3 * (128 + 12) + 2 * 12 = 444; an empty roster leaves 24.
    size.y = static_cast<float>(count) * (CELL_SIZE + MARGIN) + 2.f * MARGIN;
    bg->SetSizeDelta(size);
  }
}

void MenuPlayerSquad::OnShowStart() {
  Inventory* roster = Roster();
  if (!roster) return;
  ItemRobotList& robots = roster->GetRobots();
  for (std::size_t i = 0; i < _uiRobotPortraits.size(); ++i) {
    UiRobotPortrait* slot = _uiRobotPortraits[i].get();
    if (!slot) continue;
    const ItemRobot* entry = nullptr;
    // Slots are matched by Index, not by position in the list, so the roster's order does not
    // matter. Slots at or beyond the roster size are switched off without a search.
    if (i < robots.size())
      for (const auto& r : robots)
        if (r && r->Index == static_cast<int>(i)) {
          entry = r.get();
          break;
        }
    if (!entry) {
      slot->gameObject()->SetActive(false);
      continue;
    }
    // A dead robot is set up without a bar; its bar comes with the repair event.
    SetUp(*slot, *entry, entry->Alive);
    slot->gameObject()->SetActive(true);
  }
  // Slot is called just for its warning here: entries beyond the slots have no portrait.
  for (const auto& r : robots)
    if (r && r->Index >= static_cast<int>(_uiRobotPortraits.size())) Slot(r->Index);  // warns
  RefreshBackground(static_cast<int>(robots.size()));
  UnsubscribeRoster();  // once, however often shown
  newToken_ = roster->NewRobotWasAdded.Subscribe([this](const Inventory::Entry& e) { if (e) OnNewRobot(*e); });
  repairedToken_ = roster->RobotWasRepaired.Subscribe([this](const Inventory::Entry& e) { if (e) OnRobotRepaired(*e); });
  diedToken_ = roster->RobotDied.Subscribe([this](const Inventory::Entry& e) { if (e) OnRobotDied(*e); });
  upgradedToken_ = roster->RobotWasUpgraded.Subscribe([this](const Inventory::Entry& e) { if (e) OnRobotUpgraded(*e); });
}

void MenuPlayerSquad::UnsubscribeRoster() {
  // With no roster there is nothing to unsubscribe from, but the tokens are still cleared so that
  // no stale one is used later.
  if (Inventory* roster = Roster()) {
    roster->NewRobotWasAdded.Unsubscribe(newToken_);
    roster->RobotWasRepaired.Unsubscribe(repairedToken_);
    roster->RobotDied.Unsubscribe(diedToken_);
    roster->RobotWasUpgraded.Unsubscribe(upgradedToken_);
  }
  newToken_ = repairedToken_ = diedToken_ = upgradedToken_ = 0;
}

void MenuPlayerSquad::OnNewRobot(const ItemRobot& item) {
  UiRobotPortrait* slot = Slot(item.Index);
  if (!slot) return;
  SetUp(*slot, item, true);
  slot->gameObject()->SetActive(true);
  // The newcomer is taken to be the last of the roster: index 4 gives five cells, 5 * 140 + 24 =
  // 724.
  RefreshBackground(item.Index + 1);
}

void MenuPlayerSquad::OnRobotRepaired(const ItemRobot& item) {
  UiRobotPortrait* slot = Slot(item.Index);
  if (!slot) return;
  slot->RobotRepaired(BarAt(item.Index));
  Restart(*slot);
}

void MenuPlayerSquad::OnRobotDied(const ItemRobot& item) {
  if (UiRobotPortrait* slot = Slot(item.Index)) slot->RobotDied();
}

void MenuPlayerSquad::OnRobotUpgraded(const ItemRobot& item) {
  UiRobotPortrait* slot = Slot(item.Index);
  if (!slot) return;
  SetUp(*slot, item, true);
  Restart(*slot);
}

void MenuPlayerSquad::OnHideStart() {
  UnsubscribeRoster();
  for (auto& slot : _uiRobotPortraits)
    if (UiRobotPortrait* s = slot.get()) s->Unsubscribe();
}

}  // namespace Gravelmarch::Menus
