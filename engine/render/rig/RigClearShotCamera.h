#pragma once
#include "engine/render/rig/RigCameraGroup.h"

namespace engine {

// Films through the child camera with the best shot: a live child that sees its look-at
// target (within half its field of view of its view axis, and no collider of
// `obstacleLayers` but the target's own on the line between; a child without a target
// always does) ranks above one that does not, then the higher priority, then the earlier
// sibling. A change of child blends with `defaultBlend`.
class RigClearShotCamera : public RigCameraGroup {
  GM_OBJECT(RigClearShotCamera, RigCameraGroup)
 public:
  int obstacleLayers = ~(1 << 2);  // all but "Ignore Raycast"

  bool SeesItsTarget(const RigCamera& camera) const;

 protected:
  RigCamera* Choose(const std::vector<RigCamera*>& children, float deltaTime) override;
};

}  // namespace engine
