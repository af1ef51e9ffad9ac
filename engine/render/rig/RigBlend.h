#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/render/rig/RigCamera.h"

namespace engine {

// How a blend moves from one camera to the next over its duration.
enum class RigBlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6, Custom = 7 };

// The blend the brain uses when the live camera changes.
struct RigBlendDefinition {
  GM_RECORD(RigBlendDefinition, NoBase)
 public:
  RigBlendStyle style = RigBlendStyle::EaseInOut;
  float duration = 2.f;  // seconds, unscaled
  AnimationCurve curve;  // for Custom: weight of the incoming camera over 0..1

  // The incoming camera's weight at `t` (0..1 of the blend).
  float Weight(float t) const;
};

// A blend in progress. Its duration and time may be changed while it runs.
struct RigBlend {
  RigPose from;  // where the outgoing view was when the blend began
  Ref<RigCamera> to;
  RigBlendDefinition definition;
  float duration = 0.f;
  float timeInBlend = 0.f;

  bool IsComplete() const { return timeInBlend >= duration; }
  float Weight() const { return duration > 0.f ? definition.Weight(timeInBlend / duration) : 1.f; }
};

// `from` moved toward `to` by `weight` (0 all `from`, 1 all `to`): positions and fields of
// view along a line, rotations along the arc.
RigPose BlendPoses(const RigPose& from, const RigPose& to, float weight);

}  // namespace engine
