#pragma once
#include <vector>

#include "engine/render/rig/RigCameraGroup.h"

namespace engine {

// Films the weighted mean of its live children's poses: `weights[i]` for the i-th child
// camera in sibling order (missing or negative weights count 0). Positions and fields of
// view are averaged, rotations blended along the arc in child order; clip planes come from
// the heaviest child. With no weight at all it films as a plain rig camera.
class RigMixingCamera : public RigCameraGroup {
  GM_OBJECT(RigMixingCamera, RigCameraGroup)
 public:
  std::vector<float> weights;

  RigPose UpdatePose(float deltaTime) override;
};

}  // namespace engine
