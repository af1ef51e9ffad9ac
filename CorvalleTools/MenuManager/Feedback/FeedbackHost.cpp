/*
 * Runs routines on the UiFeedback instance and stops them through the engine's routine runner.
 */
#include "CorvalleTools/MenuManager/Feedback/FeedbackHost.h"

#include "CorvalleTools/MenuManager/Feedback/UiFeedback.h"
#include "engine/runtime/Engine.h"

namespace CorvalleTools::Menus::FeedbackHost {

engine::RoutineHandle Play(engine::Routine routine) {
  UiFeedback* host = UiFeedback::Instance();
  // Without a host the routine is not started and the caller gets an empty handle.
  return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

void Stop(engine::RoutineHandle& handle) {
  // The engine may already be gone; the handle is cleared either way.
  if (engine::Engine::Current() && handle.IsRunning()) engine::Engine::Get().routines().Stop(handle);
  handle = {};
}

}  // namespace CorvalleTools::Menus::FeedbackHost
