#pragma once
#include "engine/core/Event.h"

namespace CorvalleTools::Menus {

class ScreenSpaceCamera;

// What the menu registry needs of the feedback overlay it creates: the overlay counts
// its live feedback objects for the UI camera through these events.
class FeedbackOverlay {
 public:
  virtual ~FeedbackOverlay() = default;
  virtual engine::Event<>& FeedbackAddedEvent() = 0;
  virtual engine::Event<>& FeedbackRemovedEvent() = 0;
  virtual void Initialize(ScreenSpaceCamera* camera) = 0;
};

}  // namespace CorvalleTools::Menus
