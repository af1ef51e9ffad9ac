#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

// The scene transform whose right and forward axes turn 2D input into world directions;
// navigation helpers of the formation slots live under it.
class MoveReference : public engine::Behaviour {
  GM_OBJECT(MoveReference, engine::Behaviour)
 public:
  static MoveReference* Instance() { return instance_.get(); }

  void Awake() override;

 private:
  static inline engine::Ref<MoveReference> instance_;
  static inline bool resetScheduled_ = false;
};

}  // namespace Gravelmarch
