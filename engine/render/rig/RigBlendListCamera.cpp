/*
 * Plays a timed sequence of child cameras on top of the group's blending. Each group update calls
 * Choose, which advances the clock, turns it into a step and returns that step's child; the group
 * then asks BlendInto how to move there.
 */
#include "engine/render/rig/RigBlendListCamera.h"

#include <cmath>

namespace engine {

GM_REGISTER(RigBlendListInstruction, "Engine.CameraRig.BlendListInstruction") {
  t.Field("camera", &RigBlendListInstruction::camera);
  t.Field("hold", &RigBlendListInstruction::hold);
  t.Field("blend", &RigBlendListInstruction::blend);
}

GM_REGISTER(RigBlendListCamera, "Engine.CameraRig.BlendListCamera") {
  t.Field("instructions", &RigBlendListCamera::instructions);
  t.Field("loop", &RigBlendListCamera::loop);
}

void RigBlendListCamera::OnEnable() {
  RigCameraGroup::OnEnable();
  elapsed_ = 0.f;
  // -1 marks that no step has been shown, so Choose leaves the first delta out of the clock.
  step_ = -1;
}

// Holds that are negative or not finite count as zero, and such a step is passed over unless the
// search ends on the last one. With holds 2 and 3, 6 seconds gives step 1, but with `loop` it
// wraps to 1 second and gives step 0.
int RigBlendListCamera::StepAt(float elapsed) const {
  const int n = static_cast<int>(instructions.size());
  if (n == 0) return -1;
  float cycle = 0.f;
  for (const auto& i : instructions) cycle += std::isfinite(i.hold) && i.hold > 0.f ? i.hold : 0.f;
  if (loop && cycle > 0.f) elapsed = std::fmod(elapsed, cycle);
  for (int i = 0; i < n; ++i) {
    const float hold = std::isfinite(instructions[i].hold) && instructions[i].hold > 0.f ? instructions[i].hold : 0.f;
    if (elapsed < hold) return i;
    elapsed -= hold;
  }
  return n - 1;
}

RigCamera* RigBlendListCamera::Choose(const std::vector<RigCamera*>& children, float deltaTime) {
  if (step_ >= 0) elapsed_ += deltaTime;  // the first update shows the first step
  step_ = StepAt(elapsed_);
  // Falls back through earlier steps without wrapping past the first. Null makes the group film
  // from its own transform.
  for (int s = step_; s >= 0; --s) {
    const int index = instructions[static_cast<std::size_t>(s)].camera;
    if (index >= 0 && static_cast<std::size_t>(index) < children.size() && children[static_cast<std::size_t>(index)]->IsLive())
      return children[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

// Relies on Choose having set `step_` this update. The current step's blend applies even when an
// earlier step's child stands in.
const RigBlendDefinition& RigBlendListCamera::BlendInto(RigCamera*) const {
  return step_ >= 0 ? instructions[static_cast<std::size_t>(step_)].blend : defaultBlend;
}

}  // namespace engine
