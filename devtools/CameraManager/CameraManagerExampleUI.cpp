/*
 * Small actions that drive the camera manager and a shake from references set on the component.
 * Each one does nothing when its reference, the manager or the looked-up camera is absent.
 */
#include "devtools/CameraManager/CameraManagerExampleUI.h"

#include "devtools/CameraManager/CameraManager.h"

namespace CorvalleTools::CameraManager {

GM_REGISTER(CameraManagerExampleUI, "CorvalleTools.CameraManager.CameraManagerExampleUI") {
  t.Field("managedCamera", &CameraManagerExampleUI::managedCamera);
  t.Field("transitionOverride", &CameraManagerExampleUI::transitionOverride);
  t.Field("shake", &CameraManagerExampleUI::shake);
  t.Field("curve", &CameraManagerExampleUI::curve);
}

void CameraManagerExampleUI::TransitionToManagedCamera() {
  if (ManagedCamera* c = managedCamera.get()) c->Transition();
}

void CameraManagerExampleUI::TransitionToSecondCamera() {
  CameraManager* m = CameraManager::Instance();
  if (!m) return;
  // Index 1 is the second camera in the manager's list, which depends on the order in which
  // cameras were added.
  ManagedCamera* c = m->GetManagedCamera(1);
  if (!c) return;
  // The override wins; without it the camera chooses its own default.
  if (const TransitionAsset* t = transitionOverride.get()) m->Transition(c, *t);
  else c->Transition();
}

void CameraManagerExampleUI::TransitionToSphereBySpeed() {
  // At 5 units a second with no upper limit, a camera 10 units away takes 2 seconds.
  if (CameraManager* m = CameraManager::Instance())
    if (ManagedCamera* c = m->GetManagedCamera("Sphere")) m->TransitionBySpeed(c, 5.f);
}

void CameraManagerExampleUI::ShortenBlend() {
  if (CameraManager* m = CameraManager::Instance()) m->UpdateCurrentTransitionDuration(0.1f);
}

void CameraManagerExampleUI::PlayShake() {
  if (const Shake* s = shake.get()) s->Play();
}

}  // namespace CorvalleTools::CameraManager
