/*
 * Holds one process-wide scaling factor, read directly and written through a setter that first
 * arms a teardown reset.
 */
#include "engine/services/QualitySettings.h"

#include "engine/services/ResetAtTeardown.h"

namespace engine {

namespace {
float& fixedDpiFactor() {
  static float factor = 1.f;
  return factor;
}
void ResetSettings() { fixedDpiFactor() = 1.f; }
}  // namespace

float QualitySettings::resolutionScalingFixedDPIFactor() { return fixedDpiFactor(); }

void QualitySettings::SetResolutionScalingFixedDPIFactor(float factor) {
  // The hook is static because the engine calls back into it at teardown, long after this call
  // returns.
  static ResetAtTeardown hook(&ResetSettings);
  hook.Arm();
  fixedDpiFactor() = factor;
}

}  // namespace engine
