#include "_Game/Quests/QuestInteractiveObject.h"

#include "_Game/Quests/QuestLog.h"

namespace Gravelmarch {

GM_REGISTER(QuestInteractiveObject, "Gravelmarch.QuestInteractiveObject") {
  t.Field("Name", &QuestInteractiveObject::Name);
}

void QuestInteractiveObject::Start() {
  QuestLog* log = QuestLog::OfLevel();
  if (log && !log->Register(*this)) return;
}

}  // namespace Gravelmarch
