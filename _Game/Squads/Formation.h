#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {

class FormationPosition;

// One layout of a squad: its slots in slot order.
class Formation : public engine::Behaviour {
  GM_OBJECT(Formation, engine::Behaviour)
 public:
  std::vector<engine::Ref<FormationPosition>> _positions;

  int Count() const { return static_cast<int>(_positions.size()); }
  // The target of slot `index`, the index clamped to the slots.
  engine::Transform* PositionForIndex(int index) const;
  void SetNavParameters(int index, float speed, float angularSpeed);

  void OnEnable() override;
  void OnDisable() override;

 private:
  FormationPosition* Slot(int index) const;
};

}  // namespace Gravelmarch
