// The start screen's end step gives its light pulse straight to the device, outside the
// gameplay gate: with the gameplay option off, and right after another pulse.
#include <gtest/gtest.h>

#include "_Game/Menus/MenuStart.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/services/haptics/RecordingHaptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "framework/Haptics.h"

namespace {

using Gravelmarch::Menus::MenuStart;

TEST(MenuStartTest, EndStepPulsesLightImpactOutsideTheGameplayGate) {
  engine::Engine eng;
  auto h = std::make_unique<engine::RecordingHaptics>();
  engine::RecordingHaptics* device = h.get();
  engine::Haptics::Install(std::move(h));
  eng.RunFor(1.0, 0.05);

  engine::GameObject* go = engine::CreateUiObject("MenuStart");
  go->AddComponent<engine::Canvas>();
  auto* menu = go->AddComponent<MenuStart>();
  engine::GameObject* play = engine::CreateUiObject("Play", go->transform());
  play->AddComponent<engine::Image>();
  menu->_button = play->AddComponent<engine::Button>();
  menu->_inputType = MenuStart::EInputType::Button;

  CorvalleFramework::Haptics::SetUseHaptics(false);
  bool hid = false;
  menu->Show([&] { hid = true; });
  // A gameplay pulse just before, forced through the gate: the screen's own still comes.
  CorvalleFramework::Haptics::SetUseHaptics(true);
  CorvalleFramework::Haptics::PlayHaptic(engine::HapticPreset::HeavyImpact, true);
  CorvalleFramework::Haptics::SetUseHaptics(false);
  device->Clear();

  engine::ExecuteEvents::PointerClick(*play, {});
  EXPECT_TRUE(hid);
  ASSERT_EQ(device->records().size(), 1u);
  EXPECT_EQ(device->records()[0].preset, engine::HapticPreset::LightImpact);
}

}  // namespace
