/*
 * Holds the camera list, blend time and start option that TransitionTo and Start work from, with
 * the camera manager cached behind a private accessor.
 */
#pragma once
#include <string>
#include <vector>

#include "devtools/CameraManager/CameraManager.h"
#include "engine/input/KeyCode.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace CorvalleTools {

// For recording footage: cuts between managed cameras and can make every menu invisible.
class UaControl : public engine::Behaviour {
  GM_OBJECT(UaControl, engine::Behaviour)
 public:
  struct EventOnKey {
    GM_RECORD(EventOnKey, engine::NoBase)
   public:
    engine::KeyCode KeyCode = engine::KeyCode::None;
    std::string Event;
  };

  bool _menusInvisibleAtStart = false;
  // Order matters, since TransitionTo takes a position in this list.
  std::vector<engine::Ref<CameraManager::ManagedCamera>> _cameras;
  float _transitionDuration = 1.f;
  std::vector<EventOnKey> _customEvents;  // editor data

  void SetInvisibleMode();
  // Logs an error and starts no transition when the index has no camera.
  void TransitionTo(int index);
  void Start() override;

 private:
  CameraManager::CameraManager* cameraManager();
  engine::Ref<CameraManager::CameraManager> m_cameraManager;
};

}  // namespace CorvalleTools
