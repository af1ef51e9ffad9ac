#include "engine/ui/EventSystem.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Find.h"
#include "engine/ui/StandaloneInputModule.h"

namespace engine {

GM_REGISTER(EventSystem, "EventSystem") {}

EventSystem* EventSystem::current() { return FindObjectOfType<EventSystem>(); }

StandaloneInputModule* EventSystem::currentInputModule() const { return GetComponent<StandaloneInputModule>(); }

}  // namespace engine
