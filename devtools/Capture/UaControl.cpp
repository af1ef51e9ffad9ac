/*
 * Passes recording requests on to the menu and camera managers: hiding the menus, if asked at
 * start, and moving to a camera chosen by its index. When a manager is absent, its request is
 * dropped without an error.
 */
#include "devtools/Capture/UaControl.h"

#include "CorvalleTools/MenuManager/MenuManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace CorvalleTools {

GM_REGISTER(UaControl::EventOnKey, "CorvalleTools.UaControl.EventOnKey") {
  t.Field("KeyCode", &UaControl::EventOnKey::KeyCode);
  t.Field("Event", &UaControl::EventOnKey::Event);
}

GM_REGISTER(UaControl, "CorvalleTools.UaControl") {
  t.Field("_menusInvisibleAtStart", &UaControl::_menusInvisibleAtStart);
  t.Field("_cameras", &UaControl::_cameras);
  t.Field("_transitionDuration", &UaControl::_transitionDuration);
  t.Field("_customEvents", &UaControl::_customEvents);
}

CameraManager::CameraManager* UaControl::cameraManager() {
  // Looked up on first use and then kept; the lookup repeats whenever the reference is empty.
  if (!m_cameraManager) m_cameraManager = CameraManager::CameraManager::Instance();
  return m_cameraManager.get();
}

void UaControl::Start() {
  if (_menusInvisibleAtStart) SetInvisibleMode();
}

void UaControl::SetInvisibleMode() {
  if (Menus::MenuManager* m = Menus::MenuManager::Instance()) m->SetInvisibleMode(true);
}

void UaControl::TransitionTo(int index) {
  // An index outside the list and an empty slot both end up as null, so one error covers the two.
  CameraManager::ManagedCamera* target =
      index >= 0 && static_cast<std::size_t>(index) < _cameras.size() ? _cameras[static_cast<std::size_t>(index)].get()
                                                                      : nullptr;
  if (!target) {
    engine::Debug::LogError(engine::Format("Unable to find managed camera with index {0}!", index));
    return;
  }
  if (CameraManager::CameraManager* m = cameraManager()) m->Transition(target, _transitionDuration);
}

}  // namespace CorvalleTools
