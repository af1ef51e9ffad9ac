/*
 * Hands out a layout's slot targets and navigation settings by index, and switches the slot
 * objects on and off along with the layout.
 */
#include "_Game/Squads/Formation.h"

#include <algorithm>

#include "_Game/Squads/FormationPosition.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(Formation, "Gravelmarch.Formation") { t.Field("_positions", &Formation::_positions); }

FormationPosition* Formation::Slot(int index) const {
  // The empty check comes first because the clamp needs at least one slot. With 3 slots, index 5
  // gives slot 2 and index -1 gives slot 0.
  if (_positions.empty()) return nullptr;
  return _positions[static_cast<std::size_t>(std::clamp(index, 0, Count() - 1))].get();
}

engine::Transform* Formation::PositionForIndex(int index) const {
  FormationPosition* slot = Slot(index);
  return slot ? slot->Target() : nullptr;
}

void Formation::SetNavParameters(int index, float speed, float angularSpeed) {
  if (FormationPosition* slot = Slot(index)) slot->SetNavParameters(speed, angularSpeed);
}

void Formation::OnEnable() {
  for (const engine::Ref<FormationPosition>& p : _positions)
    if (FormationPosition* slot = p.get()) slot->gameObject()->SetActive(true);
}

void Formation::OnDisable() {
  for (const engine::Ref<FormationPosition>& p : _positions)
    if (FormationPosition* slot = p.get()) slot->gameObject()->SetActive(false);
}

}  // namespace Gravelmarch
