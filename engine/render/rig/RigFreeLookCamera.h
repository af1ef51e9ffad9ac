#pragma once
#include "engine/render/rig/RigCamera.h"

namespace engine {

// One of a free-look camera's three orbits around its follow target.
struct RigOrbit {
  GM_RECORD(RigOrbit, NoBase)
 public:
  float height = 2.5f;  // above the target
  float radius = 3.f;   // from the target's vertical axis
};

// Orbits its follow target: `xAxisValue` turns it around the target's vertical axis
// (degrees, 0 behind the target along -Z), `yAxisValue` (0..1) moves it from the bottom
// orbit through the middle one (0.5) to the top one, height and radius in between taken
// along straight lines. It looks at its look-at target, else at the follow target. Without
// a follow target it films as a plain rig camera.
class RigFreeLookCamera : public RigCamera {
  GM_OBJECT(RigFreeLookCamera, RigCamera)
 public:
  float xAxisValue = 0.f;
  float yAxisValue = 0.5f;
  RigOrbit topOrbit{4.5f, 1.75f};
  RigOrbit middleOrbit{2.5f, 3.f};
  RigOrbit bottomOrbit{0.4f, 1.3f};

  // Height and radius at a y axis value.
  RigOrbit OrbitAt(float y) const;
  RigPose UpdatePose(float deltaTime) override;
};

}  // namespace engine
