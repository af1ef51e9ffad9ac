/*
 * Carries out enabling and disabling through the engine and hosts routines on the scheduler. The
 * flag set by SetEnabled is only the wish; enabledCalled_ tells whether OnEnable has run.
 * routines_ lists the scheduler slots hosted here and decides what may be stopped.
 */
#include "engine/object/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"

namespace engine {

GM_REGISTER(Behaviour, "Behaviour") { t.Field("enabled", &Behaviour::enabled_); }

Behaviour::~Behaviour() {
  if (!routines_.empty())
    if (Engine* e = Engine::Current()) e->routines().StopAllOf(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GameObject* go = gameObject();
  // On an inactive object or before Awake only the flag changes, and no callback is triggered.
  if (!go || !go->activeInHierarchy() || !awoken()) return;
  if (enabled) Engine::Get().EnableBehaviour(*this);
  else Engine::Get().DisableBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  // False between setting the flag and the OnEnable call.
  return enabled_ && gameObject() && gameObject()->activeInHierarchy() && enabledCalled_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  GameObject* go = gameObject();
  if (!go || !go->activeInHierarchy() || IsDestroyRequested()) {
    Debug::LogError("Routine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  return Engine::Get().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (!handle.scheduler()) return;
  // A handle whose slot is not hosted here is ignored, so a behaviour can't stop another one's
  // routine.
  for (auto slot : routines_)
    if (slot == handle.slot()) {
      handle.scheduler()->Stop(handle);
      return;
    }
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
  // The cast selects the const overload; without it this would call itself forever.
  StopRoutine(static_cast<const RoutineHandle&>(handle));
  // Emptied even if nothing was stopped.
  handle = {};
}

void Behaviour::StopAllRoutines() {
  if (!routines_.empty()) Engine::Get().routines().StopAllOf(*this);
}

}  // namespace engine
