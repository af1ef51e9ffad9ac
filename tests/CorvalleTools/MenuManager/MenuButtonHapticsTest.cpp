// Menu, switch and toggle buttons play their own haptic preset straight to the device:
// the gameplay gate's option, rate limit and light-impact rule do not apply to them.
#include <gtest/gtest.h>

#include <functional>

#include "CorvalleTools/MenuManager/Buttons/MenuButton.h"
#include "CorvalleTools/MenuManager/Buttons/MenuSwitchButton.h"
#include "CorvalleTools/MenuManager/Buttons/MenuToggleButton.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/haptics/RecordingHaptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "framework/Haptics.h"

namespace {

using CorvalleTools::Menus::MenuButton;
using CorvalleTools::Menus::MenuSwitchButton;
using CorvalleTools::Menus::MenuToggleButton;
using engine::HapticPreset;

// One button object on a canvas, with a recording device in place of a real one. The button kind
// under test is added by the case, after the world is built.
struct HapticWorld {
  engine::Engine eng;
  engine::RecordingHaptics* device = nullptr;
  engine::GameObject* go = nullptr;
  HapticWorld() {
    auto h = std::make_unique<engine::RecordingHaptics>();
    // The raw pointer is taken before ownership moves to the engine's haptics. It stays usable
    // only while that device is installed.
    device = h.get();
    engine::Haptics::Install(std::move(h));
    // Engine time is at about one second, not zero, when the first click comes.
    eng.RunFor(1.0, 0.05);
    engine::GameObject* canvas = engine::CreateUiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    go = engine::CreateUiObject("Button", canvas->transform());
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
  }
  // The click goes straight to the object's handlers, without a pointer position or a hit test.
  void Click() { engine::ExecuteEvents::PointerClick(*go, {}); }
  // Keeps only the presets, in the order they reached the device, so a test can compare the whole
  // sequence at once.
  std::vector<HapticPreset> Pulses() const {
    std::vector<HapticPreset> out;
    for (auto& r : device->records()) out.push_back(r.preset);
    return out;
  }
};

struct Case {
  const char* name;
  // Adds the button kind to the object with `preset` as its haptic.
  std::function<void(engine::GameObject&, HapticPreset)> add;
};

// The three kinds take the same int value of the preset, but MenuButton keeps it in a differently
// named field. A new button kind needs only a row here to run through all the tests below.
const Case kCases[] = {
    {"MenuButton",
     [](engine::GameObject& go, HapticPreset p) { go.AddComponent<MenuButton>()->_clickHaptic = static_cast<int>(p); }},
    {"MenuSwitchButton",
     [](engine::GameObject& go, HapticPreset p) { go.AddComponent<MenuSwitchButton>()->_haptic = static_cast<int>(p); }},
    {"MenuToggleButton",
     [](engine::GameObject& go, HapticPreset p) { go.AddComponent<MenuToggleButton>()->_haptic = static_cast<int>(p); }},
};

TEST(MenuButtonHapticsTest, ThePresetArrivesAsItIsEvenWithTheGameplayOptionOff) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each kind, so the pulses of one button are not counted for the next.
    HapticWorld w;
    // Turns the gameplay gate off after the engine is up and before the click. A button that went
    // through the gate would leave the list empty.
    CorvalleFramework::Haptics::SetUseHaptics(false);
    c.add(*w.go, HapticPreset::HeavyImpact);
    w.Click();
    EXPECT_EQ(w.Pulses(), std::vector<HapticPreset>{HapticPreset::HeavyImpact});
  }
}

TEST(MenuButtonHapticsTest, TwoClicksFiftyMillisecondsApartGiveTwoPulses) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HapticWorld w;
    c.add(*w.go, HapticPreset::Success);
    w.Click();
    // Only 50 ms of engine time between the clicks, so a rate limit longer than that would swallow
    // the second pulse.
    w.eng.Step(0.05);
    w.Click();
    EXPECT_EQ(w.Pulses(), (std::vector<HapticPreset>{HapticPreset::Success, HapticPreset::Success}));
  }
}

TEST(MenuButtonHapticsTest, MinusOnePlaysNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HapticWorld w;
    // None takes the same path through the int field as the other presets, so this checks the
    // button's own test for it.
    c.add(*w.go, HapticPreset::None);
    w.Click();
    EXPECT_TRUE(w.Pulses().empty());
  }
}

}  // namespace
