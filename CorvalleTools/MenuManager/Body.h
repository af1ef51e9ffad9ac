#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// The part of a menu that transitions move, scale and fade.
class Body : public engine::Behaviour {
  GM_OBJECT(Body, engine::Behaviour)
 public:
  engine::Ref<engine::RectTransform> area;
  engine::Ref<engine::CanvasGroup> group;

  engine::RectTransform* Area() const { return area.get(); }
  engine::CanvasGroup* Group() const { return group.get(); }
};

}  // namespace CorvalleTools::Menus
