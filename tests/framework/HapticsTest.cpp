/*
 * Plays pairs of haptic pulses through the framework's Haptics and counts what reaches a recording
 * device, to check the on/off option, the minimum delay between pulses and the force flag.
 */
#include "framework/Haptics.h"

#include <gtest/gtest.h>

#include "core/TempDataDir.h"
#include "engine/runtime/Engine.h"
#include "engine/services/haptics/RecordingHaptics.h"

namespace {

using CorvalleFramework::Haptics;

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() {
    auto h = std::make_unique<engine::RecordingHaptics>();
    // The raw pointer is kept because Install takes over ownership of the device.
    device = h.get();
    engine::Haptics::Install(std::move(h));
    eng.RunFor(1.0, 0.05);
  }
  TempDataDir dir;
  engine::Engine eng;
  engine::RecordingHaptics* device;
};

TEST_F(HapticsTest, PulsesAreGatedByOptionAndDelay) {
  // Each row plays two pulses, gap seconds apart. At 0.05 s the second is dropped unless forced,
  // from 0.1 s on it plays, and force does not override the switched-off option.
  struct Case {
    bool use, force;
    double gap;
    bool second;
  } cases[] = {{true, false, 0.05, false}, {true, true, 0.05, true}, {true, false, 0.1, true},
               {true, false, 0.15, true}, {false, true, 0.5, false}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << c.use << c.force << c.gap);
    Haptics::SetUseHaptics(c.use);
    // A quiet second keeps the previous row's last pulse from delaying this row's first one.
    eng.RunFor(1.0, 0.05);
    device->Clear();
    EXPECT_EQ(Haptics::PlayHaptic(engine::HapticPreset::HeavyImpact), c.use);
    eng.RunFor(c.gap, 0.05);
    EXPECT_EQ(Haptics::PlayHaptic(engine::HapticPreset::Success, c.force), c.second);
    // Whatever preset is asked for, the device receives LightImpact.
    for (auto& r : device->records()) EXPECT_EQ(r.preset, engine::HapticPreset::LightImpact);
    EXPECT_EQ(device->records().size(), (c.use ? 1u : 0u) + (c.second ? 1u : 0u));
  }
}

}  // namespace
