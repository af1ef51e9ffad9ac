#pragma once
#include <functional>

#include "CorvalleTools/MenuManager/Feedback/UiCollectData.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"

namespace CorvalleTools::Menus {

// One flying icon of a collect flight: from where it was put to a destination that may
// move, along the data's curve with a random sideways and up-down swing, on unscaled time.
class UiCollectObject : public engine::Behaviour {
  GM_OBJECT(UiCollectObject, engine::Behaviour)
 public:
  // Called when this icon arrives.
  std::function<void()> MoveEnd;

  void MoveTo(engine::Transform& to, const UiCollectData& uiCollectData, std::function<void(UiCollectObject&)> onEnd,
              engine::Vector2 sizeDelta);
  void SetOverrideSprite(engine::Sprite* sprite);
  bool IsMoving() const { return routine_.IsRunning(); }

 private:
  engine::Image* Picture();
  engine::Routine Moving(engine::Ref<engine::Transform> to, engine::Ref<UiCollectData> data,
                         std::function<void(UiCollectObject&)> onEnd, engine::Vector2 sizeDelta);

  engine::RoutineHandle routine_;
  bool looked_ = false;
  engine::Ref<engine::Image> image_;
};

}  // namespace CorvalleTools::Menus
