#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// A vertical size fitter: each frame `Self` takes, as its height, the summed heights of this
// object's active direct children; its width stays.
class Fitter : public engine::Behaviour {
  GM_OBJECT(Fitter, engine::Behaviour)
 public:
  engine::Ref<engine::RectTransform> Self;

  void Update() override;
};

}  // namespace CorvalleTools::Menus
