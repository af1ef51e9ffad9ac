#pragma once
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Gravelmarch {

class QuestEnemyTarget;

// A place a quest leads the guide line to: one of its points, or an enemy target on the
// same object.
class QuestLocation : public engine::Behaviour {
  GM_OBJECT(QuestLocation, engine::Behaviour)
 public:
  static constexpr const char* DEFAULT_NAME = "New Location";

  std::string Name = DEFAULT_NAME;
  std::vector<engine::Ref<engine::Transform>> _points;
  float HidingRange = 4.f;

  engine::Transform* NearestPoint(engine::Vector3 from) const;

  void Start() override;

 private:
  engine::Ref<QuestEnemyTarget> _questEnemyTarget;
};

}  // namespace Gravelmarch
