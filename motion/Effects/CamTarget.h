#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace QxTools {

// Keeps its object at a followed transform's position plus an offset, at each physics step.
class CamTarget : public engine::Behaviour {
  GM_OBJECT(CamTarget, engine::Behaviour)
 public:
  engine::Ref<engine::Transform> _follow;
  engine::Vector3 _offset{0.f};

  void FixedUpdate() override;
};

}  // namespace QxTools
