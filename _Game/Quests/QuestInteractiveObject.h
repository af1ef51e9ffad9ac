#pragma once
#include <string>

#include "_Game/Tools/Subscriptions.h"
#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace Gravelmarch {

// Relays the Interacted event of the interactive object on the same object (the portal,
// for one) to an InteractiveObject quest.
class QuestInteractiveObject : public engine::Behaviour {
  GM_OBJECT(QuestInteractiveObject, engine::Behaviour)
 public:
  static constexpr const char* DEFAULT_NAME = "New object";

  std::string Name = DEFAULT_NAME;

  engine::Event<> Interacted;

  void Start() override;

 private:
  Subscriptions _subscriptions;
};

}  // namespace Gravelmarch
