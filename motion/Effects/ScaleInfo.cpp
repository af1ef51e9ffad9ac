/*
 * Turns animation progress into a scale by sampling one or two curves and spreading the samples
 * over the axes according to the mode.
 */
#include "motion/Effects/ScaleInfo.h"

namespace QxTools {

GM_REGISTER(ScaleInfo, "QxTools.ScaleInfo") {
  t.Field("_mode", &ScaleInfo::_mode);
  t.Field("_curveA", &ScaleInfo::_curveA);
  t.Field("_curveB", &ScaleInfo::_curveB);
  t.Field("_delay", &ScaleInfo::_delay);
  t.Field("_duration", &ScaleInfo::_duration);
  t.Field("_loopCycle", &ScaleInfo::_loopCycle);
}

engine::Vector3 ScaleInfo::GetScale(float t) const {
  switch (_mode) {
    case EMode::Uniform: {
      const float a = _curveA.Evaluate(t);
      return {a, a, a};
    }
    // Curve A drives x and z, curve B drives y: samples 1.2 and 0.8 give (1.2, 0.8, 1.2).
    case EMode::SidesAndHeight: {
      const float a = _curveA.Evaluate(t);
      return {a, _curveB.Evaluate(t), a};
    }
    case EMode::Ui: return {_curveA.Evaluate(t), _curveB.Evaluate(t), 1.f};
    case EMode::XYAndZ: {
      const float a = _curveA.Evaluate(t);
      return {a, a, _curveB.Evaluate(t)};
    }
    // A mode value outside the enumeration gives unit scale.
    default: return {1.f, 1.f, 1.f};
  }
}

}  // namespace QxTools
