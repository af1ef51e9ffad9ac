#pragma once
#include "engine/object/Behaviour.h"

namespace Gravelmarch {

// Gives a pooled body a random kick each time it is enabled.
class PhysicPlaceholder : public engine::Behaviour {
  GM_OBJECT(PhysicPlaceholder, engine::Behaviour)
 public:
  float _forceFactor = 1.f;
  float _torqueFactor = 1.f;

  void OnEnable() override;
};

}  // namespace Gravelmarch
