#pragma once
#include "engine/assets/Asset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"

namespace QxTools {

// One scale animation: absolute local scale over progress 0..1 from one or two curves.
class ScaleInfo : public engine::Asset {
  GM_OBJECT(ScaleInfo, engine::Asset)
 public:
  enum class EMode : int { Uniform = 0, SidesAndHeight = 1, Ui = 2, XYAndZ = 3 };

  EMode _mode = EMode::Uniform;
  engine::AnimationCurve _curveA;
  engine::AnimationCurve _curveB;
  float _delay = 0.f;
  float _duration = 1.f;
  float _loopCycle = 1.f;

  float Delay() const { return _delay; }
  float Duration() const { return _duration; }
  float LoopCycle() const { return _loopCycle; }

  engine::Vector3 GetScale(float t) const;
};

}  // namespace QxTools
