/*
 * Registers a named quest place with the level's quest log and answers which transform a guide
 * line should lead to from a given position.
 */
#include "_Game/Quests/QuestLocation.h"

#include "_Game/Level/LevelController.h"
#include "_Game/Quests/QuestEnemyTarget.h"
#include "_Game/Quests/QuestLog.h"
#include "engine/math/Vec.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(QuestLocation, "Gravelmarch.QuestLocation") {
  t.Field("Name", &QuestLocation::Name);
  t.Field("_points", &QuestLocation::_points);
  t.Field("HidingRange", &QuestLocation::HidingRange);
}

void QuestLocation::Start() {
  _questEnemyTarget = GetComponent<QuestEnemyTarget>();
  if (QuestLog* log = QuestLog::OfLevel()) log->Register(*this);
}

engine::Transform* QuestLocation::NearestPoint(engine::Vector3 from) const {
  // An enemy target on the same object wins over the points, even if a point is closer.
  if (QuestEnemyTarget* target = _questEnemyTarget.get()) return target->TargetTransform();
  engine::Transform* best = nullptr;
  float bestDistance = 0.f;
  for (const engine::Ref<engine::Transform>& p : _points) {
    engine::Transform* point = p.get();
    if (!point) continue;
    const engine::Vector3 d = point->position() - from;
    const float distance = engine::Vec::Dot(d, d);
    if (!best || distance < bestDistance) {
      best = point;
      bestDistance = distance;
    }
  }
  // An empty list, or one with only dead references, falls back to the location's own transform.
  return best ? best : transform();
}

}  // namespace Gravelmarch
