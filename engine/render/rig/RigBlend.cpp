/*
 * Shapes the progress of a blend into a weight and mixes two camera poses by it.
 */
#include "engine/render/rig/RigBlend.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace engine {

GM_REGISTER(RigBlendDefinition, "Engine.CameraRig.BlendDefinition") {
  t.Field("style", &RigBlendDefinition::style);
  t.Field("duration", &RigBlendDefinition::duration);
  t.Field("curve", &RigBlendDefinition::curve);
}

float RigBlendDefinition::Weight(float t) const {
  t = Mathf::Clamp01(t);
  switch (style) {
    case RigBlendStyle::Cut: return 1.f;
    case RigBlendStyle::EaseInOut: return t * t * (3.f - 2.f * t);
    case RigBlendStyle::EaseIn: return t * t;
    case RigBlendStyle::EaseOut: return 1.f - (1.f - t) * (1.f - t);
    case RigBlendStyle::HardIn: return t * t * t;
    case RigBlendStyle::HardOut: return 1.f - (1.f - t) * (1.f - t) * (1.f - t);
    case RigBlendStyle::Linear: return t;
    // A curve without keys falls back to linear. The clamp matters because BlendPoses interpolates
    // unclamped.
    case RigBlendStyle::Custom: return curve.keys.empty() ? t : Mathf::Clamp01(curve.Evaluate(t));
  }
  return t;
}

RigPose BlendPoses(const RigPose& from, const RigPose& to, float weight) {
  // Copying `to` means the clip planes switch at once; only the field of view is blended, so 60 to
  // 40 at weight 0.25 gives 55.
  RigPose p = to;
  p.position = Vec::LerpUnclamped(from.position, to.position, weight);
  p.rotation = Quat::SlerpUnclamped(from.rotation, to.rotation, weight);
  p.lens.fieldOfView = from.lens.fieldOfView + (to.lens.fieldOfView - from.lens.fieldOfView) * weight;
  return p;
}

}  // namespace engine
