// The on/off switch sliding its handle and the two-sprite toggle.
#include <gtest/gtest.h>

#include "CorvalleTools/MenuManager/Buttons/MenuSwitchButton.h"
#include "CorvalleTools/MenuManager/Buttons/MenuToggleButton.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace {

using CorvalleTools::Menus::MenuSwitchButton;
using CorvalleTools::Menus::MenuToggleButton;

constexpr double kDt = 0.125;  // exact in binary; a slide moves 62.5 units a frame

// A switch with its handle and background, and a record of the events it raises. The handle's x is
// the only position the tests follow.
struct SwitchWorld {
  engine::Engine eng;
  MenuSwitchButton* sw = nullptr;
  engine::RectTransform* handle = nullptr;
  engine::Image* background = nullptr;
  std::vector<bool> toggled;
  SwitchWorld() {
    engine::GameObject* canvas = engine::CreateUiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::CreateUiObject("Switch", canvas->transform());
    // The object stays inactive while its parts are wired, so the switch does not wake up with an
    // empty handle or image.
    go->SetActive(false);
    background = go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    handle = static_cast<engine::RectTransform*>(engine::CreateUiObject("Handle", go->transform())->transform());
    sw = go->AddComponent<MenuSwitchButton>();
    sw->_handleRectTransform = handle;
    sw->_backgroundImage = background;
    // The first value is the handle's x when off, the second when on, so a full slide covers 200
    // units.
    sw->_handlePositions = {-100.f, 100.f};
    sw->Toggled.Subscribe([this](bool on) { toggled.push_back(on); });
    go->SetActive(true);
    // Puts the handle at the off end at once and raises no event: the first click below is the
    // first entry in the list.
    sw->SetInstantly(false);
  }
  void Click() { engine::ExecuteEvents::PointerClick(*sw->gameObject(), {}); }
  float X() const { return handle->anchoredPosition().x; }
};

TEST(MenuSwitchButtonTest, SlidesAtHandleSpeedAndReversesFromWhereTheHandleIs) {
  SwitchWorld w;
  EXPECT_FLOAT_EQ(w.X(), -100.f);
  w.Click();
  EXPECT_EQ(w.background->color(), w.sw->_onBackgroundColor);  // the colour jumps at the click
  EXPECT_EQ(w.toggled, std::vector<bool>{true});
  w.eng.Step(kDt);
  w.eng.Step(kDt);
  // Two frames cover at most 125 of the 200 units, so the handle must be somewhere between the
  // ends.
  const float mid = w.X();
  EXPECT_GT(mid, -100.f);
  EXPECT_LT(mid, 100.f);
  w.Click();  // back before the end: from where it is
  EXPECT_EQ(w.background->color(), w.sw->_offBackgroundColor);
  // One frame back is enough to tell a turn on the spot from a jump to the on end, which would
  // leave the handle to the right of the middle value.
  w.eng.Step(kDt);
  EXPECT_LT(w.X(), mid);
  // At 500 units a second even a full slide takes 0.4 s, so one second surely reaches the end.
  w.eng.RunFor(1.0);
  EXPECT_FLOAT_EQ(w.X(), -100.f);
  EXPECT_EQ(w.toggled, (std::vector<bool>{true, false}));
}

TEST(MenuSwitchButtonTest, PressWithoutEventAndWritingTheSameStateChangeNothingElse) {
  SwitchWorld w;
  // The argument only silences the event; state, colour and slide change as with a click.
  w.sw->Press(false);
  EXPECT_TRUE(w.sw->IsOn());
  EXPECT_TRUE(w.toggled.empty());
  w.eng.RunFor(1.0);
  EXPECT_FLOAT_EQ(w.X(), 100.f);

  // A position and a colour the switch would not choose itself, so a rewrite by the next call
  // would show.
  w.handle->SetAnchoredPosition({7.f, 0.f});
  w.background->SetColor(engine::Color(0, 0, 0, 1));
  w.sw->SetIsOn(true);  // the current value: nothing moves
  EXPECT_FLOAT_EQ(w.X(), 7.f);
  EXPECT_EQ(w.background->color(), engine::Color(0, 0, 0, 1));
  // Unlike a press, writing a new state moves the handle without a slide, so no step is needed
  // before the check.
  w.sw->SetIsOn(false);  // a new value: at once, no event
  EXPECT_FLOAT_EQ(w.X(), -100.f);
  EXPECT_EQ(w.background->color(), w.sw->_offBackgroundColor);
  EXPECT_TRUE(w.toggled.empty());
}

TEST(MenuToggleButtonTest, ShowsTheSpriteOfItsState) {
  engine::Engine eng;
  engine::GameObject* go = engine::CreateUiObject("Toggle");
  // Inactive until the image and both sprites are set, because the sprite for the off state is
  // already expected right after activation.
  go->SetActive(false);
  auto* image = go->AddComponent<engine::Image>();
  go->AddComponent<engine::Button>();
  auto* toggle = go->AddComponent<MenuToggleButton>();
  auto* on = engine::Asset::Create<engine::Sprite>("On");
  auto* off = engine::Asset::Create<engine::Sprite>("Off");
  toggle->_image = image;
  toggle->_spriteOn = on;
  toggle->_spriteOff = off;
  std::vector<bool> toggled;
  toggle->Toggled.Subscribe([&](bool v) { toggled.push_back(v); });
  go->SetActive(true);
  EXPECT_EQ(image->sprite.get(), off);

  engine::ExecuteEvents::PointerClick(*go, {});
  EXPECT_EQ(image->sprite.get(), on);
  // The sprite changes but the event is silenced, so the list still holds just the entry from the
  // click.
  toggle->Press(false);
  EXPECT_EQ(image->sprite.get(), off);
  EXPECT_EQ(toggled, std::vector<bool>{true});
  // Writing the state also updates the sprite without an event; only the click has been reported.
  toggle->SetIsOn(true);
  EXPECT_EQ(image->sprite.get(), on);
  EXPECT_EQ(toggled, std::vector<bool>{true});
}

}  // namespace
