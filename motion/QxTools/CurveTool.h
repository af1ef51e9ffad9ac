#pragma once
#include <string>

#include "engine/math/AnimationCurve.h"

namespace QxTools {

// Easing presets as keyframed curves over 0..1, and curve dumps for debugging.
class CurveTool {
 public:
  enum class ECurve : int { None = 0, Constant = 1, EaseIn = 2, EaseOut = 3, Ease = 4, PopIn = 5, PopOut = 6, Hill = 7 };

  // A new curve each call; values outside the enumeration give the Ease curve.
  static engine::AnimationCurve GetAnimationCurve(ECurve curve);
  static std::string CurveToString(const engine::AnimationCurve& curve);
  static std::string KeyToString(const engine::Keyframe& key);
};

}  // namespace QxTools
