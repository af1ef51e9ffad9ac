#pragma once
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace QxTools {

// Reports a pointer going down on the UI graphic of its object.
class InputDownOverGraphic : public engine::Behaviour, public engine::IPointerDownHandler {
  GM_OBJECT(InputDownOverGraphic, engine::Behaviour)
 public:
  engine::Event<> Down;

  void OnPointerDown(const engine::PointerEventData&) override { Down.Raise(); }
};

}  // namespace QxTools
