#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "_Game/Tools/Subscriptions.h"

namespace Gravelmarch {

class Squad;
class Robot;

// Marks an enemy squad, or one robot slot of it, whose destruction completes a Target quest.
class QuestEnemyTarget : public engine::Behaviour {
  GM_OBJECT(QuestEnemyTarget, engine::Behaviour)
 public:
  static constexpr const char* DEFAULT_NAME = "New target";
  enum class Types : int { Unknown = 0, Unit = 1, Squad = 2 };

  std::string Name = DEFAULT_NAME;
  Types Type = Types::Unknown;
  int _unitIndex = 0;

  engine::Event<> TargetDestroyed;

  Gravelmarch::Squad* Squad();
  // Where the guide line leads: the unit's formation slot for a Unit target, the marker's
  // own transform otherwise.
  engine::Transform* TargetTransform();

  void Start() override;

 private:
  engine::Ref<Gravelmarch::Squad> _squad;
  Subscriptions _subscriptions;
};

}  // namespace Gravelmarch
