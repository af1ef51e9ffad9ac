/*
 * Holds the option and the time of the last pulse in one shared state, which engine teardown puts
 * back to its defaults.
 */
#include "framework/Haptics.h"

#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/services/haptics/Haptics.h"

namespace CorvalleFramework {

namespace {
struct State {
  bool useHaptics = true;
  double lastPulse = 0.0;
};
State state;
engine::ResetAtTeardown resetter([] { state = State{}; });
}  // namespace

bool Haptics::UseHaptics() { return state.useHaptics; }

void Haptics::SetUseHaptics(bool use) {
  state.useHaptics = use;
  resetter.Arm();
}

bool Haptics::PlayHaptic(engine::HapticPreset type, bool force) {
  if (!state.useHaptics) return false;
  const double now = engine::TicksToSeconds(engine::Time::timeTicks());
  // After a pulse at 5.00, a request at 5.05 is dropped and leaves lastPulse alone, and one at
  // 5.12 plays. A forced pulse skips this test but still restarts the interval.
  if (!force && now - state.lastPulse < MIN_DELAY_HAPTICS) return false;
  const engine::HapticPreset preset = AUTHORIZE_MORE_VIBRATION_FOR_ANDROID ? type : engine::HapticPreset::LightImpact;
  engine::Haptics::Current().PlayPreset(preset);
  state.lastPulse = now;
  resetter.Arm();
  return true;
}

}  // namespace CorvalleFramework
