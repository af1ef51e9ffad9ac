#pragma once
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace Gravelmarch::Menus {

// A small flying currency icon: moves from one world point to another along its curve in
// physics steps of game time, tells its end and destroys itself.
class CurrencyObject : public engine::Behaviour {
  GM_OBJECT(CurrencyObject, engine::Behaviour)
 public:
  float _moveDuration = 0.15f;
  // Its value at the elapsed fraction is the travelled fraction; a curve without keys reads
  // as linear.
  engine::AnimationCurve _moveCurve;

  // An inactive object is placed at `from` and does not move.
  void Move(engine::Vector3 from, engine::Vector3 to, std::function<void(CurrencyObject&)> onEnd);
  void RemoveNow();

  void OnDisable() override;

 private:
  engine::Routine Moving(engine::Vector3 to);
  std::function<void(CurrencyObject&)> _onEnd;
};

}  // namespace Gravelmarch::Menus
