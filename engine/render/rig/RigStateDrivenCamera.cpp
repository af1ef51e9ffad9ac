/*
 * Registers the rig's instruction and camera types and picks the filming child on request by
 * scanning the instructions in list order against the animator's current state.
 */
#include "engine/render/rig/RigStateDrivenCamera.h"

#include "engine/render/Animator.h"

namespace engine {

GM_REGISTER(RigStateInstruction, "Engine.CameraRig.StateInstruction") {
  t.Field("state", &RigStateInstruction::state);
  t.Field("camera", &RigStateInstruction::camera);
}

GM_REGISTER(RigStateDrivenCamera, "Engine.CameraRig.StateDrivenCamera") {
  t.Field("animatedTarget", &RigStateDrivenCamera::animatedTarget);
  t.Field("instructions", &RigStateDrivenCamera::instructions);
}

RigCamera* RigStateDrivenCamera::Choose(const std::vector<RigCamera*>& children, float) {
  // The first usable match wins. An index out of range or a child that isn't live only skips that
  // instruction, so a later one for the same state can still match.
  if (const Animator* animator = animatedTarget.get())
    for (const RigStateInstruction& i : instructions)
      if (i.state == animator->currentState() && i.camera >= 0 && static_cast<std::size_t>(i.camera) < children.size() &&
          children[static_cast<std::size_t>(i.camera)]->IsLive())
        return children[static_cast<std::size_t>(i.camera)];
  for (RigCamera* c : children)
    if (c->IsLive()) return c;
  return nullptr;
}

}  // namespace engine
