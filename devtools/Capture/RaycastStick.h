#pragma once
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace CorvalleTools::QxTools {

// Settings carried by capture scenes; nothing reads them yet.
class RaycastStick : public engine::Behaviour {
  GM_OBJECT(RaycastStick, engine::Behaviour)
 public:
  int _layerMask = 1;
  bool _move = true;
  engine::Vector3 _offset{0.f};
  bool _rotate = true;
};

}  // namespace CorvalleTools::QxTools
