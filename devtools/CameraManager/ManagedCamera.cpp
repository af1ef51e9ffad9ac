/*
 * Ties a rig camera's object to the camera manager: Awake registers it, sets its starting state
 * and may start a transition, and OnDestroy takes it off the list. Activate and Deactivate switch
 * the object on and off around hooks for derived classes. The transition methods forward to the
 * manager with this camera as the target and do nothing, callback included, when there is no
 * manager.
 */
#include "devtools/CameraManager/ManagedCamera.h"

#include "devtools/CameraManager/CameraManager.h"
#include "engine/object/GameObject.h"

namespace CorvalleTools::CameraManager {

GM_REGISTER(ManagedCamera, "CorvalleTools.CameraManager.ManagedCamera") {
  // The same order is set again for each kind below, so all of them share it.
  t.ExecutionOrder(ManagedCamera::kExecutionOrder);
  t.Field("defaultTransition", &ManagedCamera::defaultTransition);
  t.Field("activate", &ManagedCamera::activate);
  t.Field("stayActivate", &ManagedCamera::stayActivate);
  t.Field("setCurrentAtAwake", &ManagedCamera::setCurrentAtAwake);
  t.Field("rigCamera", &ManagedCamera::rigCamera);
}
GM_REGISTER(ManagedVirtualCamera, "CorvalleTools.CameraManager.ManagedVirtualCamera") {
  t.ExecutionOrder(ManagedCamera::kExecutionOrder);
}
GM_REGISTER(ManagedFreeLook, "CorvalleTools.CameraManager.ManagedFreeLook") {
  t.ExecutionOrder(ManagedCamera::kExecutionOrder);
}
GM_REGISTER(ManagedClearShot, "CorvalleTools.CameraManager.ManagedClearShot") {
  t.ExecutionOrder(ManagedCamera::kExecutionOrder);
}
GM_REGISTER(ManagedMixingCamera, "CorvalleTools.CameraManager.ManagedMixingCamera") {
  t.ExecutionOrder(ManagedCamera::kExecutionOrder);
}
GM_REGISTER(ManagedStateDrivenCamera, "CorvalleTools.CameraManager.ManagedStateDrivenCamera") {
  t.ExecutionOrder(ManagedCamera::kExecutionOrder);
}
GM_REGISTER(ManagedBlendListCamera, "CorvalleTools.CameraManager.ManagedBlendListCamera") {
  t.ExecutionOrder(ManagedCamera::kExecutionOrder);
}

void ManagedCamera::Awake() {
  if (!rigCamera) rigCamera = GetComponent<engine::RigCamera>();
  // Added before the transition below, so the manager already lists this camera when it becomes
  // the target.
  if (CameraManager* m = CameraManager::Instance()) m->AddManagedCamera(*this);
  // The forced call is needed because activate starts as true, and a plain Activate would skip the
  // hook and SetActive. Deactivate relies on that same true value to switch the object off.
  if (stayActivate) Activate(true);
  else Deactivate();
  // Set before the transition below, so that this starting value cannot overwrite a priority the
  // transition gives.
  if (engine::RigCamera* rig = RigCamera()) rig->priority = -1;
  if (setCurrentAtAwake) Transition();
}

void ManagedCamera::OnDestroy() {
  if (CameraManager* m = CameraManager::RegisteredInstance()) m->RemoveManagedCamera(*this);
}

// A repeated call does nothing unless awake is true. The hook runs before the object is switched
// on.
void ManagedCamera::Activate(bool awake) {
  if (!activate || awake) {
    OnActivate();
    gameObject()->SetActive(true);
  }
  activate = true;
}

void ManagedCamera::Deactivate() {
  // Only the first call after an activation has an effect. The hook runs while the object has not
  // yet been switched off here.
  if (activate) {
    OnDeactivate();
    // With stayActivate the object stays on, but the flag below still turns false, so the next
    // Activate runs its hook again.
    if (!stayActivate) gameObject()->SetActive(false);
  }
  activate = false;
}

namespace {
CameraManager* Manager() { return CameraManager::Instance(); }
}  // namespace

// Picks the timing in order: this camera's default transition, the manager's default, then the
// duration a newly made TransitionAsset starts with.
void ManagedCamera::Transition(Callback callback) {
  CameraManager* m = Manager();
  if (!m) return;
  const TransitionAsset* t = defaultTransition ? defaultTransition.get() : m->DefaultTransition();
  if (t) m->Transition(this, *t, std::move(callback));
  else m->Transition(this, TransitionAsset().duration, std::move(callback));
}
void ManagedCamera::Transition(const TransitionAsset& transition, Callback callback) {
  if (CameraManager* m = Manager()) m->Transition(this, transition, std::move(callback));
}
void ManagedCamera::Transition(float duration, Callback callback) {
  if (CameraManager* m = Manager()) m->Transition(this, duration, std::move(callback));
}
void ManagedCamera::Transition(float duration, engine::RigBlendStyle style, Callback callback) {
  if (CameraManager* m = Manager()) m->Transition(this, duration, style, std::move(callback));
}
void ManagedCamera::Transition(float duration, const engine::AnimationCurve& curve, Callback callback) {
  if (CameraManager* m = Manager()) m->Transition(this, duration, curve, std::move(callback));
}
void ManagedCamera::TransitionBySpeed(float speed, Callback callback) {
  if (CameraManager* m = Manager()) m->TransitionBySpeed(this, speed, std::move(callback));
}
void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, Callback callback) {
  if (CameraManager* m = Manager()) m->TransitionBySpeed(this, speed, maxDuration, std::move(callback));
}
void ManagedCamera::TransitionBySpeed(float speed, engine::RigBlendStyle style, Callback callback) {
  if (CameraManager* m = Manager()) m->TransitionBySpeed(this, speed, style, std::move(callback));
}
void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, engine::RigBlendStyle style,
                                      Callback callback) {
  if (CameraManager* m = Manager()) m->TransitionBySpeed(this, speed, maxDuration, style, std::move(callback));
}
void ManagedCamera::TransitionBySpeed(float speed, const engine::AnimationCurve& curve, Callback callback) {
  if (CameraManager* m = Manager()) m->TransitionBySpeed(this, speed, curve, std::move(callback));
}
void ManagedCamera::TransitionBySpeed(float speed, float maxDuration, const engine::AnimationCurve& curve,
                                      Callback callback) {
  if (CameraManager* m = Manager()) m->TransitionBySpeed(this, speed, maxDuration, curve, std::move(callback));
}

}  // namespace CorvalleTools::CameraManager
