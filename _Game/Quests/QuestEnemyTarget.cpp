/*
 * Links a squad's events to a quest marker. Start registers the marker with the level's QuestLog,
 * then turns the squad's destruction, or the death of one robot in it, into TargetDestroyed.
 */
#include "_Game/Quests/QuestEnemyTarget.h"

#include "_Game/Quests/QuestLog.h"
#include "_Game/Robots/Robot.h"
#include "_Game/Squads/Squad.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(QuestEnemyTarget, "Gravelmarch.QuestEnemyTarget") {
  t.Field("Name", &QuestEnemyTarget::Name);
  t.Field("Type", &QuestEnemyTarget::Type);
  t.Field("_unitIndex", &QuestEnemyTarget::_unitIndex);
}

Squad* QuestEnemyTarget::Squad() {
  if (!_squad) _squad = GetComponent<Gravelmarch::Squad>();
  return _squad.get();
}

engine::Transform* QuestEnemyTarget::TargetTransform() {
  if (Type == Types::Unit)
    if (Gravelmarch::Squad* squad = Squad())
      if (engine::Transform* slot = squad->GetTransformForIndex(_unitIndex)) return slot;
  return transform();
}

void QuestEnemyTarget::Start() {
  QuestLog* log = QuestLog::OfLevel();
  // A marker the log refuses stays silent, while one in a level without a log still subscribes.
  if (log && !log->Register(*this)) return;
  Gravelmarch::Squad* squad = Squad();
  if (!squad) return;
  if (Type == Types::Squad) {
    _subscriptions.Add(*squad, squad->Destroyed, [this](Gravelmarch::Squad*) { TargetDestroyed.Raise(); });
  } else if (Type == Types::Unit) {
    _subscriptions.Add(*squad, squad->RobotDied, [this](Robot* robot) {
      // Deaths of the squad's other robots are ignored.
      if (robot && robot->Index == _unitIndex) TargetDestroyed.Raise();
    });
  }
}

}  // namespace Gravelmarch
