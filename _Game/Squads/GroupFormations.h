#pragma once
#include <map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Gravelmarch {

class Formation;
class Robot;

// Chooses where each robot of a squad stands: the layout sized for the living robots out
// of combat, an arc of attack slots round the enemy in combat.
class GroupFormations : public engine::Behaviour {
  GM_OBJECT(GroupFormations, engine::Behaviour)
 public:
  std::vector<engine::Ref<Formation>> _formations;
  engine::Ref<engine::Transform> _attackCenter;
  std::vector<engine::Ref<engine::Transform>> _attackPositions;

  void SetInFormation(const std::vector<Robot*>& robots);
  void SetAttackFormation(const std::vector<Robot*>& robots, engine::Vector3 around, engine::Vector3 from, float range);
  engine::Transform* GetTransformForIndex(int total, int index);
  Formation* CurrentFormation() const;

  void Awake() override;

 private:
  std::map<int, engine::Ref<Formation>> _formationsDictionary;
  engine::Ref<Formation> _currentFormation;
};

}  // namespace Gravelmarch
