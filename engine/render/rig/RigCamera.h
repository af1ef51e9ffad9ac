#pragma once
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

// What a rig camera films with.
struct RigLens {
  GM_RECORD(RigLens, NoBase)
 public:
  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
};

// Where a camera is and what it sees, for one frame.
struct RigPose {
  Vector3 position{0.f};
  Quaternion rotation{1.f, 0.f, 0.f, 0.f};
  RigLens lens;
};

// A virtual camera of the camera rig: a pose the main camera can take. The rig's brain on
// the main camera films through the live camera with the highest priority. With a follow
// target the camera keeps `followOffset` (world axes) from it; with a look-at target it
// turns toward it (plus `lookAtOffset`); otherwise its own transform is the pose.
class RigCamera : public Behaviour {
  GM_OBJECT(RigCamera, Behaviour)
 public:
  int priority = 10;
  RigLens lens;
  Ref<Transform> follow;
  Vector3 followOffset{0.f, 0.f, 0.f};
  // Seconds to close most of the gap to the follow position; 0 sticks to it.
  float followDamping = 0.f;
  Ref<Transform> lookAt;
  Vector3 lookAtOffset{0.f};

  // Moves its transform by its targets (once per frame, from the brain or the group that
  // manages it) and returns the pose.
  virtual RigPose UpdatePose(float deltaTime);
  virtual RigPose pose() const;
  // The group camera above it that films through it, if any: such a camera is not
  // considered by the brain on its own.
  RigCamera* managingGroup() const;
  virtual bool ManagesChildren() const { return false; }
  // Live: enabled on an active object.
  bool IsLive() const { return isActiveAndEnabled(); }

  // Live cameras of the current engine, in the order they went live.
  static std::vector<RigCamera*> LiveCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool placed_ = false;  // damping starts from the target, not from where the camera was put
};

// The plain kind: films as a RigCamera does. The other kinds have files of their own
// (RigFreeLookCamera.h, RigClearShotCamera.h, RigMixingCamera.h, RigStateDrivenCamera.h,
// RigBlendListCamera.h).
class RigVirtualCamera : public RigCamera {
  GM_OBJECT(RigVirtualCamera, RigCamera)
};

}  // namespace engine
