/*
 * Runs screens that wait for one tap and then hide. Each of them prepares its control when showing
 * starts, arms it once showing has ended, and on the tap drops its listener and calls Hide. The
 * tokens carry the state between these steps: nonzero means a listener is in place, so a repeated
 * show adds no second one. The start screen has its own End for this, while the defeat and victory
 * screens share ArmButton.
 */
#include "_Game/Menus/MenuStart.h"

#include "_Game/Menus/GameScreen.h"
#include "engine/object/GameObject.h"
#include "engine/services/haptics/Haptics.h"
#include "framework/Seams/LevelFlow.h"
#include "framework/Seams/Screens.h"
#include "framework/Seams/Seam.h"

namespace Gravelmarch::Menus {

using CorvalleFramework::Seam;
namespace Screens = CorvalleFramework::Screens;

GM_REGISTER(MenuStart, "Gravelmarch.Menus.MenuStart") {
  t.Field("_inputType", &MenuStart::_inputType);
  t.Field("_inputDown", &MenuStart::_inputDown);
  t.Field("_button", &MenuStart::_button);
}
GM_REGISTER(MenuDefeat, "Gravelmarch.Menus.MenuDefeat") { t.Field("_button", &MenuDefeat::_button); }
GM_REGISTER(MenuVictory, "Gravelmarch.Menus.MenuVictory") { t.Field("_button", &MenuVictory::_button); }

namespace {
[[maybe_unused]] const auto startSeam = Seam::Provide<Screens::Menu>(
    Screens::Names::MenuStart, [] { return static_cast<Screens::Menu*>(MenuStart::Instance()); });
[[maybe_unused]] const auto defeatSeam = Seam::Provide<Screens::Menu>(
    Screens::Names::MenuDefeat, [] { return static_cast<Screens::Menu*>(MenuDefeat::Instance()); });
}  // namespace

MenuStart* MenuStart::Instance() { return ScreenInstance(m_instance); }
void MenuStart::Awake() { m_instance = this; }

void MenuStart::OnShowStart() {
  // Both controls stay off until OnShowEnd, so no tap on them can end the screen while it is still
  // appearing.
  if (auto* down = _inputDown.get()) down->gameObject()->SetActive(false);
  if (auto* button = _button.get()) {
    button->SetInteractable(true);
    button->gameObject()->SetActive(false);
  }
  if (auto* joystick = Seam::Find<CorvalleFramework::LevelFlow::Joystick>(CorvalleFramework::LevelFlow::Names::Joystick))
    joystick->SetIgnoreOnUi(false);
}

void MenuStart::OnShowEnd() {
  // One subscription however often the screen is shown.
  if (_inputType == EInputType::OnDown) {
    if (auto* down = _inputDown.get()) {
      down->gameObject()->SetActive(true);
      if (downToken_ == 0) downToken_ = down->Down.Subscribe([this] { End(); });
    }
  } else if (auto* button = _button.get()) {
    button->gameObject()->SetActive(true);
    if (clickToken_ == 0) clickToken_ = button->onClick().Subscribe([this] { End(); });
  }
}

void MenuStart::End() {
  if (auto* down = _inputDown.get()) down->Down.Unsubscribe(downToken_);
  // Only this screen's own listener: others on the same button stay.
  if (auto* button = _button.get()) button->onClick().Unsubscribe(clickToken_);
  // OnShowEnd subscribes only on a zero token, so without this reset a second show would wait with
  // no listener.
  downToken_ = clickToken_ = 0;
  // Straight to the device, outside the gameplay gate.
  engine::Haptics::Current().PlayPreset(engine::HapticPreset::LightImpact);
  Hide();
}

namespace {
// The listener keeps references to the menu and its token, so the token has to be a member that
// lives as long as the menu; a local passed here would dangle by the time of the click.
template <class M>
void ArmButton(M& menu, engine::EventToken& token) {
  if (auto* button = menu._button.get(); button && token == 0)
    token = button->Clicked.Subscribe([&menu, &token] {
      // Unsubscribing needs the token's value, so it is cleared only afterwards; the cleared token
      // lets the next show arm the button again.
      if (auto* b = menu._button.get()) b->Clicked.Unsubscribe(token);
      token = 0;
      menu.Hide();
    });
}
}  // namespace

MenuDefeat* MenuDefeat::Instance() { return ScreenInstance(m_instance); }
void MenuDefeat::Awake() { m_instance = this; }
void MenuDefeat::OnShowStart() {
  if (auto* button = _button.get()) button->SetInteractable(true);
}
void MenuDefeat::OnShowEnd() { ArmButton(*this, clickToken_); }
void MenuDefeat::End() { Hide(); }

MenuVictory* MenuVictory::Instance() { return ScreenInstance(m_instance); }
void MenuVictory::Awake() { m_instance = this; }
void MenuVictory::OnShowStart() {
  if (auto* button = _button.get()) button->SetInteractable(true);
}
void MenuVictory::OnShowEnd() { ArmButton(*this, clickToken_); }
void MenuVictory::End() { Hide(); }

}  // namespace Gravelmarch::Menus
