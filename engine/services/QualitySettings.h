#pragma once

namespace engine {

// Rendering quality knobs; back to defaults when the engine is torn down.
class QualitySettings {
 public:
  // Divides the screen's dpi to give the dpi that fixed-DPI resolution scaling aims at.
  static float resolutionScalingFixedDPIFactor();
  static void SetResolutionScalingFixedDPIFactor(float factor);
};

}  // namespace engine
