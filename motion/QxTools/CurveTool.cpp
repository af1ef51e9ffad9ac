/*
 * Builds preset curves by adjusting the tangents of a shared pair of keys, and formats curves and
 * their keys as text.
 */
#include "motion/QxTools/CurveTool.h"

#include <vector>

#include "engine/core/Format.h"

namespace QxTools {

engine::AnimationCurve CurveTool::GetAnimationCurve(ECurve curve) {
  // Starting point for the presets, rising from 0 to 1; Ease uses these keys untouched.
  std::vector<engine::Keyframe> keys{engine::Keyframe(0.f, 0.f), engine::Keyframe(1.f, 1.f)};
  auto tangents = [](engine::Keyframe& k, float t) { k.inTangent = k.outTangent = t; };
  switch (curve) {
    case ECurve::None: return engine::AnimationCurve();
    case ECurve::Constant:
      // The rise is 1 over a length of 1, so slope 1 at both ends makes a straight line.
      tangents(keys[0], 1.f);
      tangents(keys[1], 1.f);
      break;
    case ECurve::EaseIn: tangents(keys[1], 2.f); break;
    case ECurve::EaseOut: tangents(keys[0], 2.f); break;
    // A negative slope at the start makes the curve dip below 0 before it rises.
    case ECurve::PopIn: tangents(keys[0], -3.f); break;
    // A negative slope at the end makes the curve pass 1 and come back down to it.
    case ECurve::PopOut: tangents(keys[1], -3.f); break;
    case ECurve::Hill:
      // Replaces both keys, as this preset peaks half-way and ends back at 0.
      keys = {engine::Keyframe(0.f, 0.f), engine::Keyframe(0.5f, 1.f), engine::Keyframe(1.f, 0.f)};
      break;
    case ECurve::Ease:
    default: break;
  }
  return engine::AnimationCurve(std::move(keys));
}

std::string CurveTool::CurveToString(const engine::AnimationCurve& curve) {
  std::string out;
  // An empty curve gives an empty string.
  for (int i = 0; i < curve.size(); ++i) out += engine::Format("Key {0}: {1}| ", i, KeyToString(curve[i]));
  return out;
}

std::string CurveTool::KeyToString(const engine::Keyframe& key) {
  return engine::Format("Time: {0} / Value: {1} / InTangent: {2} / OutTangent: {3} / InWeight: {4} / OutWeight: {5}",
                        key.time, key.value, key.inTangent, key.outTangent, key.inWeight, key.outWeight);
}

}  // namespace QxTools
