#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // alpha ignored; alpha comes from the alpha keys
  float time = 0.f;
};

struct GradientAlphaKey {
  float alpha = 1.f;
  float time = 0.f;
};

enum class GradientMode {
  Blend = 0,           // linear between neighbouring keys
  Fixed = 1,           // each key's value holds from the previous key up to its own time
  PerceptualBlend = 2  // like Blend, interpolated in a perceptual (Oklab) space
};

// Colour over 0..1 from colour keys and alpha keys (times in 0..1, at most kMaxKeys each).
// Before the first key and after the last, the end key's value holds.
class Gradient {
 public:
  static constexpr int kMaxKeys = 8;

  std::vector<GradientColorKey> colorKeys{{Color::white(), 0.f}, {Color::white(), 1.f}};
  std::vector<GradientAlphaKey> alphaKeys{{1.f, 0.f}, {1.f, 1.f}};
  GradientMode mode = GradientMode::Blend;

  // Stores the keys sorted by time, keeping at most kMaxKeys of each.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  // t is clamped to 0..1. Missing keys read as white and opaque.
  Color Evaluate(float t) const;
};

}  // namespace engine
