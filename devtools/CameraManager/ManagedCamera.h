/*
 * Declares the component that makes a rig camera selectable by the camera manager, and one
 * subclass for each supported kind of rig. The base class holds the state and the transition
 * calls; the subclasses add only a typed accessor, built on a shared template that checks the
 * rig's run-time type.
 */
#pragma once
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/rig/RigBlendListCamera.h"
#include "engine/render/rig/RigCamera.h"
#include "engine/render/rig/RigClearShotCamera.h"
#include "engine/render/rig/RigFreeLookCamera.h"
#include "engine/render/rig/RigMixingCamera.h"
#include "engine/render/rig/RigStateDrivenCamera.h"
#include "devtools/CameraManager/Transition.h"

namespace CorvalleTools::CameraManager {

// A rig camera the camera manager switches to and from: inactive with priority -1 until
// a transition brings it in with priority 1.
class ManagedCamera : public engine::Behaviour {
  GM_OBJECT(ManagedCamera, engine::Behaviour)
 public:
  // One constant for the base and its kinds, as each registration has to state its order itself.
  static constexpr int kExecutionOrder = 90;
  using Callback = std::function<void()>;

  // When empty, Transition without arguments uses the manager's default.
  engine::Ref<TransitionAsset> defaultTransition;
  // Whether the camera currently counts as activated. It starts true so that the Deactivate call
  // in Awake takes effect and switches the object off.
  bool activate = true;
  // Keeps the object switched on through Deactivate; the hooks and the activate flag still follow
  // the calls.
  bool stayActivate = false;
  // Starts a transition to this camera at the end of Awake, so when several set it, the last to
  // awake becomes the target.
  bool setCurrentAtAwake = false;
  // If empty, filled in Awake with a rig camera from the same object.
  engine::Ref<engine::RigCamera> rigCamera;

  engine::RigCamera* RigCamera() const { return rigCamera.get(); }

  // Passing true runs the hook and switches the object on even when activate is already true.
  void Activate(bool awake = false);
  void Deactivate();

  void Transition(Callback callback = {});
  void Transition(const TransitionAsset& transition, Callback callback = {});
  void Transition(float duration, Callback callback = {});
  void Transition(float duration, engine::RigBlendStyle style, Callback callback = {});
  void Transition(float duration, const engine::AnimationCurve& curve, Callback callback = {});
  void TransitionBySpeed(float speed, Callback callback = {});
  void TransitionBySpeed(float speed, float maxDuration, Callback callback = {});
  void TransitionBySpeed(float speed, engine::RigBlendStyle style, Callback callback = {});
  void TransitionBySpeed(float speed, float maxDuration, engine::RigBlendStyle style, Callback callback = {});
  void TransitionBySpeed(float speed, const engine::AnimationCurve& curve, Callback callback = {});
  void TransitionBySpeed(float speed, float maxDuration, const engine::AnimationCurve& curve,
                         Callback callback = {});

  void Awake() override;
  void OnDestroy() override;

 protected:
  // Called by Activate and Deactivate just before the object is switched, and not on calls that
  // change nothing.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
};

// The kinds, each giving its rig camera typed as its kind (none when it is another kind).
template <class Rig>
class ManagedCameraOf : public ManagedCamera {
 public:
  Rig* Typed() const {
    engine::RigCamera* c = rigCamera.get();
    // The run-time type is checked before the static_cast, which checks nothing itself. An empty
    // reference gives null as well.
    return c && c->GetType().IsA(Rig::StaticType()) ? static_cast<Rig*>(c) : nullptr;
  }
};
class ManagedVirtualCamera : public ManagedCameraOf<engine::RigVirtualCamera> {
  // Names ManagedCamera as the parent, not the direct C++ base, because the template between them
  // carries no GM_OBJECT of its own.
  GM_OBJECT(ManagedVirtualCamera, ManagedCamera)
 public:
  engine::RigVirtualCamera* VirtualCamera() const { return Typed(); }
};
class ManagedFreeLook : public ManagedCameraOf<engine::RigFreeLookCamera> {
  GM_OBJECT(ManagedFreeLook, ManagedCamera)
 public:
  engine::RigFreeLookCamera* FreeLook() const { return Typed(); }
};
class ManagedClearShot : public ManagedCameraOf<engine::RigClearShotCamera> {
  GM_OBJECT(ManagedClearShot, ManagedCamera)
 public:
  engine::RigClearShotCamera* ClearShot() const { return Typed(); }
};
class ManagedMixingCamera : public ManagedCameraOf<engine::RigMixingCamera> {
  GM_OBJECT(ManagedMixingCamera, ManagedCamera)
 public:
  engine::RigMixingCamera* MixingCamera() const { return Typed(); }
};
class ManagedStateDrivenCamera : public ManagedCameraOf<engine::RigStateDrivenCamera> {
  GM_OBJECT(ManagedStateDrivenCamera, ManagedCamera)
 public:
  engine::RigStateDrivenCamera* StateDrivenCamera() const { return Typed(); }
};
class ManagedBlendListCamera : public ManagedCameraOf<engine::RigBlendListCamera> {
  GM_OBJECT(ManagedBlendListCamera, ManagedCamera)
 public:
  engine::RigBlendListCamera* BlendListCamera() const { return Typed(); }
};

}  // namespace CorvalleTools::CameraManager
