#pragma once
#include "engine/object/Behaviour.h"

namespace QxTools {

// Hides its object when the scene starts.
class DisableOnStart : public engine::Behaviour {
  GM_OBJECT(DisableOnStart, engine::Behaviour)
 public:
  void Start() override;
};

}  // namespace QxTools
