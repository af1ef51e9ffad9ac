#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/render/rig/RigCameraGroup.h"

namespace engine {

class Animator;

// Which child camera films while an animator plays a state.
struct RigStateInstruction {
  GM_RECORD(RigStateInstruction, NoBase)
 public:
  std::string state;
  int camera = 0;  // index of the child camera in sibling order
};

// Films through the child camera that its instructions give for the state
// `animatedTarget` plays, else (no animator, no instruction for the state, or that child
// not live) through its first live child. A change of child blends with `defaultBlend`.
class RigStateDrivenCamera : public RigCameraGroup {
  GM_OBJECT(RigStateDrivenCamera, RigCameraGroup)
 public:
  Ref<Animator> animatedTarget;
  std::vector<RigStateInstruction> instructions;

 protected:
  RigCamera* Choose(const std::vector<RigCamera*>& children, float deltaTime) override;
};

}  // namespace engine
