#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace CorvalleTools::Menus {

// The UI camera of screen-space-camera menus, stacked as an overlay on a base camera.
class ScreenSpaceCamera : public engine::Behaviour {
  GM_OBJECT(ScreenSpaceCamera, engine::Behaviour)
 public:
  static ScreenSpaceCamera* Instance() { return instance_.get(); }
  static bool Exists() { return instance_.get() != nullptr; }
  engine::Camera* GetCamera();
  void SetOverlay();
  void SetBase();

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<ScreenSpaceCamera> instance_;
  engine::Ref<engine::Camera> camera_;
};

}  // namespace CorvalleTools::Menus
