#pragma once
#include <vector>

#include "engine/render/rig/RigCameraGroup.h"

namespace engine {

// One step of a blend list: blend into a child camera, then hold on it.
struct RigBlendListInstruction {
  GM_RECORD(RigBlendListInstruction, NoBase)
 public:
  int camera = 0;    // index of the child camera in sibling order
  float hold = 2.f;  // seconds on it (its blend included) before the next step
  RigBlendDefinition blend;
};

// Films its child cameras one after another as its instructions list them, from the first
// each time it is enabled; after the last it stays there, or starts again with `loop`. A
// step whose child is missing or not live films through the previous one.
class RigBlendListCamera : public RigCameraGroup {
  GM_OBJECT(RigBlendListCamera, RigCameraGroup)
 public:
  std::vector<RigBlendListInstruction> instructions;
  bool loop = false;

  // The instruction in effect after `elapsed` seconds.
  int StepAt(float elapsed) const;
  void OnEnable() override;

 protected:
  RigCamera* Choose(const std::vector<RigCamera*>& children, float deltaTime) override;
  const RigBlendDefinition& BlendInto(RigCamera* child) const override;

 private:
  float elapsed_ = 0.f;
  int step_ = -1;
};

}  // namespace engine
