/*
 * Declares a component whose parameterless methods each trigger one camera action, using the
 * references held in its fields.
 */
#pragma once
#include "devtools/CameraManager/ManagedCamera.h"
#include "devtools/CameraManager/Shake.h"
#include "devtools/CameraManager/Transition.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::CameraManager {

// Demo buttons over the camera manager.
class CameraManagerExampleUI : public engine::Behaviour {
  GM_OBJECT(CameraManagerExampleUI, engine::Behaviour)
 public:
  engine::Ref<ManagedCamera> managedCamera;
  // May be left empty: only TransitionToSecondCamera reads it, and it then falls back to the
  // camera's own default.
  engine::Ref<TransitionAsset> transitionOverride;
  // Serves as a template, since playing it runs a copy.
  engine::Ref<Shake> shake;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);  // read by nothing

  void TransitionToManagedCamera();
  void TransitionToSecondCamera();
  void TransitionToSphereBySpeed();
  void ShortenBlend();
  void PlayShake();
};

}  // namespace CorvalleTools::CameraManager
