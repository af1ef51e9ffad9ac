/*
 * Registers a marker with the level's QuestLog and passes on the Interacted event of the
 * InteractiveObject beside it.
 */
#include "_Game/Quests/QuestInteractiveObject.h"

#include "_Game/Quests/QuestLog.h"
#include "_Game/Zones/InteractiveObject.h"
#include "engine/object/GameObject.h"

namespace Gravelmarch {

GM_REGISTER(QuestInteractiveObject, "Gravelmarch.QuestInteractiveObject") {
  t.Field("Name", &QuestInteractiveObject::Name);
}

void QuestInteractiveObject::Start() {
  QuestLog* log = QuestLog::OfLevel();
  // If the log refuses the marker, nothing is subscribed and its Interacted is not raised from
  // here.
  if (log && !log->Register(*this)) return;
  if (InteractiveObject* object = GetComponent<InteractiveObject>())
    _subscriptions.Add(*object, object->Interacted, [this](InteractiveObject*) { Interacted.Raise(); });
}

}  // namespace Gravelmarch
