/*
 * Gives each robot a transform to stand at, matching robots to slots by their place in the list
 * passed in. Awake files the layouts by slot count, and SetInFormation and GetTransformForIndex
 * look them up there, so it has to run before them. In combat SetAttackFormation leaves the
 * layouts alone and spreads the attack slots round a point instead.
 */
#include "_Game/Squads/GroupFormations.h"

#include "_Game/Robots/Robot.h"
#include "_Game/Squads/Formation.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(GroupFormations, "Gravelmarch.GroupFormations") {
  t.Field("_formations", &GroupFormations::_formations);
  t.Field("_attackCenter", &GroupFormations::_attackCenter);
  t.Field("_attackPositions", &GroupFormations::_attackPositions);
}

Formation* GroupFormations::CurrentFormation() const { return _currentFormation.get(); }

void GroupFormations::Awake() {
  for (const engine::Ref<Formation>& f : _formations)
    if (Formation* formation = f.get()) {
      // Layouts are keyed by slot count, so of two with the same count the later one is used.
      _formationsDictionary[formation->Count()] = formation;
      formation->gameObject()->SetActive(false);
    }
}

void GroupFormations::SetInFormation(const std::vector<Robot*>& robots) {
  const int count = static_cast<int>(robots.size());
  auto it = _formationsDictionary.find(count);
  Formation* found = it == _formationsDictionary.end() ? nullptr : it->second.get();
  // The count must match exactly. Without a match the current layout and the robots' targets stay
  // as they are.
  if (!found) {
    engine::Debug::Log(engine::Format("Unable to find a suitable formation for {0} robots!", count));
    return;
  }
  if (Formation* current = _currentFormation.get()) {
    current->gameObject()->SetActive(false);
    const engine::Vector3 position = current->transform()->position();
    _currentFormation = found;
    // The new layout takes the old one's place before it is switched on, because its slots put
    // their agents at their own positions when enabled.
    found->transform()->SetPosition(position);
  } else {
    _currentFormation = found;
  }
  found->gameObject()->SetActive(true);
  for (int i = 0; i < count; ++i) {
    Robot* robot = robots[static_cast<std::size_t>(i)];
    // The slot's proxy gets the speeds of the robot that will follow it, so the two keep pace.
    found->SetNavParameters(i, robot->MaxSpeed(), robot->MaxAngularSpeed());
    robot->SetFormationTarget(found->PositionForIndex(i));
  }
}

void GroupFormations::SetAttackFormation(const std::vector<Robot*>& robots, engine::Vector3 around,
                                         engine::Vector3 from, float range) {
  engine::Transform* centre = _attackCenter.get();
  if (!centre) return;
  const int n = static_cast<int>(robots.size());
  const engine::Vector3 d = engine::Vec::SafeNormalize(from - around);
  const engine::Quaternion facing = engine::Quat::LookRotation(d);
  centre->SetPosition(around);
  centre->SetRotation(facing);
  float angle = n * -0.5f * 30.f;
  // Robots beyond the number of attack slots keep the target they had.
  for (int i = 0; i < n && i < static_cast<int>(_attackPositions.size()); ++i) {
    angle += 30.f;
    centre->SetRotation(facing * engine::Quat::AngleAxis(angle, engine::Vec::Up()));
    engine::Transform* slot = _attackPositions[static_cast<std::size_t>(i)].get();
    if (slot) {
      // The turned centre serves as a pointer: its forward, scaled by the range, gives the slot's
      // offset from the point.
      slot->SetPosition(around + centre->forward() * range);
      slot->LookAt(around);
    }
    centre->SetRotation(facing);
    if (slot) robots[static_cast<std::size_t>(i)]->SetFormationTarget(slot);
  }
}

engine::Transform* GroupFormations::GetTransformForIndex(int total, int index) {
  auto it = _formationsDictionary.find(total);
  // A total with no layout of that size falls back to this object's own transform.
  if (it == _formationsDictionary.end() || !it->second) return transform();
  return it->second->PositionForIndex(index);
}

}  // namespace Gravelmarch
