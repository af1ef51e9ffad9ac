#pragma once
#include "core/TeardownInstance.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

// The scene transform whose right and forward axes turn 2D input into world directions;
// navigation helpers of the formation slots live under it.
class MoveReference : public engine::Behaviour {
  GM_OBJECT(MoveReference, engine::Behaviour)
 public:
  static MoveReference* Instance() { return Registered::Get(); }

  void Awake() override;

 private:
  using Registered = CorvalleTools::Core::TeardownInstance<MoveReference>;
};

}  // namespace Gravelmarch
