/*
 * Creates an event system only when none is current, so one already in the scene is kept.
 */
#include "framework/AppStart/EventSystemChecker.h"

#include "engine/object/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"

namespace CorvalleFramework {

void EventSystemChecker::Check() {
  if (engine::EventSystem::current()) return;
  engine::GameObject* go = engine::GameObject::Create("EventSystem");
  auto* eventSystem = go->AddComponent<engine::EventSystem>();
  // Adds an input module only if the new event system has none yet.
  if (!eventSystem->currentInputModule()) go->AddComponent<engine::StandaloneInputModule>();
}

}  // namespace CorvalleFramework
