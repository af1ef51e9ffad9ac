/*
 * Keeps one UI camera across scene loads and switches its render type between overlay and base.
 */
#include "CorvalleTools/MenuManager/ScreenSpaceCamera.h"

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace CorvalleTools::Menus {

GM_REGISTER(ScreenSpaceCamera, "CorvalleTools.Menus.ScreenSpaceCamera") {}

engine::Camera* ScreenSpaceCamera::GetCamera() {
  if (!camera_) camera_ = gameObject()->GetComponent<engine::Camera>();
  return camera_.get();
}

void ScreenSpaceCamera::SetOverlay() {
  if (engine::Camera* c = GetCamera()) c->renderType = engine::CameraRenderType::Overlay;
}

void ScreenSpaceCamera::SetBase() {
  if (engine::Camera* c = GetCamera()) c->renderType = engine::CameraRenderType::Base;
}

void ScreenSpaceCamera::Awake() {
  // The newest camera wins: an earlier one loses its whole object, not just this component.
  if (ScreenSpaceCamera* other = instance_.get(); other && other != this) engine::Object::Destroy(other->gameObject());
  instance_ = this;
  engine::Engine::Get().scenes().DontDestroyOnLoad(*gameObject());
}

void ScreenSpaceCamera::OnDestroy() {
  // A replaced camera may be destroyed after its successor took the slot, so it must clear only
  // its own entry.
  if (instance_.get() == this) instance_.Reset();
}

}  // namespace CorvalleTools::Menus
