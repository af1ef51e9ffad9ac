#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/PreRenderHandler.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// Beside a camera: right before that camera renders, its own rectangle takes the world
// position and size delta of the nearest canvas above it.
class FullScreenUi : public engine::Behaviour, public engine::IPreRenderHandler {
  GM_OBJECT(FullScreenUi, engine::Behaviour)
 public:
  void OnPreRender() override;

 private:
  engine::Ref<engine::RectTransform> m_rect;
  engine::Ref<engine::RectTransform> m_copy;
};

}  // namespace CorvalleTools::Menus
